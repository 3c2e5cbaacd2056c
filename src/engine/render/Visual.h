#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Painter;

/// A component that has a say in how its node is drawn or touched.
class Visual : public Component {
    COMPONENT(Visual, Component)
public:
    virtual void Paint(Painter&) {}

    // The rest matters only on a canvas.

    /// Changes the painter's context for this node and all below it.
    virtual void Affect(Painter&) const {}
    /// Whether a touch within the node's rectangle stops here.
    virtual bool CatchesTouch() const { return false; }
    /// Whether a touch at that point may reach this node and those below it at all.
    virtual bool AdmitsTouch(Vec2 /*worldPoint*/) const { return true; }
};
