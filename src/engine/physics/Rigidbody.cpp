// The body's settings and its presence in the world. RigidbodyNode.cpp keeps it and its node together.
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Rigidbody, m_simulated, m_kinematic, m_fixedRotation, m_bullet, m_gravityScale, m_mass,
                   m_linearDamping, m_angularDamping);

void Rigidbody::SetSimulated(bool isSimulated) {
    m_simulated = isSimulated;
    RefreshPresence();
}

Vec2 Rigidbody::Position() const {
    return GetNode().WorldPosition();
}

// In the world the Box2D body holds the true velocity, while `m_keptVelocity` may be stale; the
// kept value counts only when there is no body.
Vec2 Rigidbody::Velocity() const {
    return m_body ? ToVec2(m_body->GetLinearVelocity()) : m_keptVelocity;
}

void Rigidbody::SetVelocity(Vec2 velocity) {
    m_keptVelocity = velocity;
    if (m_body) m_body->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody::AngularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * kRadiansToDegrees : m_keptAngularVelocity;
}

void Rigidbody::SetAngularVelocity(float degreesPerSecond) {
    // A body with fixed rotation keeps no spin, so none comes back when the setting is lifted
    // later.
    m_keptAngularVelocity = m_fixedRotation ? 0 : degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(m_keptAngularVelocity * kDegreesToRadians);
}

void Rigidbody::AddImpulse(Vec2 impulse) {
    if (m_body) m_body->ApplyLinearImpulseToCenter(ToBox2D(impulse), /*wake=*/true);
}

void Rigidbody::MovePosition(Vec2 position) {
    // Only notes the target. `BeginStep` turns it into the velocity that covers the distance in
    // one fixed step; outside the world the call does nothing.
    if (m_body) m_moveTarget = position;
}

// Needs `m_body`. The mass comes last because Box2D works it out anew from the fixtures' densities
// when the type or the fixed rotation changes.
void Rigidbody::ApplySettings() {
    m_body->SetType(m_kinematic ? b2_kinematicBody : b2_dynamicBody);
    m_body->SetFixedRotation(m_fixedRotation);
    m_body->SetBullet(m_bullet);
    m_body->SetGravityScale(m_gravityScale);
    m_body->SetLinearDamping(m_linearDamping);
    m_body->SetAngularDamping(m_angularDamping);
    RefreshMass();
}

// The mass is spread evenly over the solid colliders. A body without any, such as a rope, still needs some inertia.
void Rigidbody::RefreshMass() {
    constexpr float kBareInertiaPerMass = 0.25f;
    b2MassData sum{0, b2Vec2(0, 0), 0};
    for (const b2Fixture* fixture = m_body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, /*density=*/1);
        // At density 1 a mass is an area, so larger colliders pull the centre harder. The inertias
        // add up directly because each is taken about the body's origin.
        sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
    }
    if (sum.mass == 0) sum = {1, b2Vec2(0, 0), kBareInertiaPerMass};
    // Scales the sum to the wanted mass. With areas of 3 and 1 and a mass of 2, the inertia is
    // multiplied by 2 / 4.
    const b2MassData data{m_mass, (1 / sum.mass) * sum.center, sum.I * m_mass / sum.mass};
    m_body->SetMassData(&data);
}

// Acts only when the wanted presence differs from the actual one, so repeated calls are harmless.
void Rigidbody::RefreshPresence() {
    const bool belongsInWorld = IsActive() && m_simulated;
    if (belongsInWorld && !m_body) EnterWorld();
    if (!belongsInWorld && m_body) LeaveWorld();
}

void Rigidbody::EnterWorld() {
    m_body = PhysicsWorld::Get().Add(*this);
    ApplySettings();
    TakePlacement();
    SetVelocity(m_keptVelocity);
    SetAngularVelocity(m_keptAngularVelocity);
    for (Collider* collider : GetNode().GetAll<Collider>()) collider->RequestRefresh();
}

void Rigidbody::LeaveWorld() {
    // Joints go while the body still exists, since destroying a body in Box2D destroys its joints
    // too and would leave the hinges with dangling pointers.
    ReleaseJoints();
    while (!m_colliders.empty()) m_colliders.back()->LeaveWorld();
    // Both getters read from the body, so this has to come before `m_body` is cleared.
    m_keptVelocity = Velocity();
    m_keptAngularVelocity = AngularVelocity();
    m_moveTarget.reset();
    PhysicsWorld::Get().Remove(*this);
    m_body = nullptr;
}

void Rigidbody::ReleaseJoints() {
    // The head of the list is read afresh each time, as `Release` is relied on to take its joint
    // off the list.
    while (const b2JointEdge* edge = m_body->GetJointList()) {
        reinterpret_cast<HingeJoint*>(edge->joint->GetUserData().pointer)->Release();
    }
}
