#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Joint;
class Rigidbody;

/// Lets its node's Rigidbody swing about a point: a fixed one where the anchor is, or one on a connected body. It holds
/// while it is enabled and the bodies are simulated, and lets go for good when the connected body is destroyed.
class HingeJoint : public Component {
    COMPONENT(HingeJoint, Component)
public:
    /// In this node's own space.
    void SetAnchor(Vec2 anchor);
    /// Ties the anchor to `connectedAnchor`, in the space of the body's node.
    void Connect(Rigidbody& body, Vec2 connectedAnchor);

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    void OnActivate() override;
    void OnDeactivate() override;

    /// Makes the joint if it is missing and can be made.
    void TakeHold();
    void Release();

    Vec2 m_anchor{0};
    Vec2 m_connectedAnchor{0};
    Ref<Rigidbody> m_connectedBody;
    bool m_isPinnedToWorld = true;
    b2Joint* m_joint = nullptr;
};
