/*
 * Ties this node's body to the ground or to a connected body with a Box2D revolute joint. Changing
 * the anchor or the connection only releases the joint; PhysicsWorld calls TakeHold before each
 * step, which makes it anew once both bodies are there.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(HingeJoint, m_anchor);

void HingeJoint::SetAnchor(Vec2 anchor) {
    Release();
    m_anchor = anchor;
}

void HingeJoint::Connect(Rigidbody& body, Vec2 connectedAnchor) {
    Release();
    m_connectedBody = &body;
    m_connectedAnchor = connectedAnchor;
    m_isPinnedToWorld = false;
}

void HingeJoint::OnActivate() {
    PhysicsWorld::Get().Add(*this);
}

void HingeJoint::OnDeactivate() {
    Release();
    PhysicsWorld::Get().Remove(*this);
}

void HingeJoint::TakeHold() {
    if (m_joint) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    const auto simulatedPart = [](const Rigidbody* body) { return body ? body->m_body : nullptr; };
    b2RevoluteJointDef definition;
    // The flag, not a null body, selects the ground, so a hinge whose connected body is gone does
    // not get pinned to the world instead.
    definition.bodyA = m_isPinnedToWorld ? &world.Ground() : simulatedPart(m_connectedBody);
    definition.bodyB = simulatedPart(GetNode().Get<Rigidbody>());
    if (!definition.bodyA || !definition.bodyB || definition.bodyA == definition.bodyB) return;

    const Vec2 anchor = GetNode().WorldMatrix().Point(m_anchor);
    // For the world, the pin is wherever the anchor is at this moment.
    const Vec2 pin = m_isPinnedToWorld ? anchor : m_connectedBody->GetNode().WorldMatrix().Point(m_connectedAnchor);
    definition.localAnchorA = definition.bodyA->GetLocalPoint(ToBox2D(pin));
    definition.localAnchorB = definition.bodyB->GetLocalPoint(ToBox2D(anchor));
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    m_joint = world.Box2D().CreateJoint(&definition);
}

void HingeJoint::Release() {
    if (m_joint) PhysicsWorld::Get().Box2D().DestroyJoint(std::exchange(m_joint, nullptr));
}
