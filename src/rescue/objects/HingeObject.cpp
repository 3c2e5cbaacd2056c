/*
 * Ties a component to a rope's body through its own hinge joint, and switches that joint off when
 * there is no rope.
 */
#include "rescue/objects/HingeObject.h"

#include "engine/physics/HingeJoint.h"
#include "engine/scene/Fields.h"
#include "rescue/objects/Rope.h"

REGISTER_COMPONENT(HingeObject, m_hingeJoint);

void HingeObject::SetHinge(Rope* rope, float distance, Vec2 anchor) {
    m_hingeJoint->SetEnabled(rope != nullptr);
    if (!rope) return;
    m_hingeJoint->SetAnchor(anchor);
    // In the rope's space the object's origin lies at (0, -distance), so a distance of 3 with a
    // zero anchor connects at (0, -3).
    m_hingeJoint->Connect(rope->GetRigidbody(), anchor - Vec2(0, distance));
}
