#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class HingeJoint;
class Rope;

/// Something that can hang from a rope.
class HingeObject : public Component {
    COMPONENT(HingeObject, Component)
public:
    /// Its rope is about to go.
    virtual void CutRope() {}

protected:
    /// Ties its own point `anchor` to the rope, if there is one. The object's origin is `distance` down the rope.
    void SetHinge(Rope* rope, float distance, Vec2 anchor = Vec2(0));

private:
    HingeJoint* m_hingeJoint = nullptr;
};
