// Keeps a body and its node together, through the steps and through whatever the game does to the node.
//
// The node is compared rather than watched. Watching would mean working out its world transform after every step,
// which nothing needs for most balls of a volley.
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

Rigidbody::Placement Rigidbody::CurrentPlacement() const {
    const Node& node = GetNode();
    const Node* parent = node.Parent();
    return {parent ? parent->WorldMatrix() : Affine(), node.AnchoredPosition(), node.EulerAngles(), node.Scale(),
            node.GetLayer()};
}

Rigidbody::Pose Rigidbody::CurrentPose() const {
    return {ToVec2(m_body->GetPosition()), m_body->GetAngle()};
}

void Rigidbody::FollowNode() {
    if (CurrentPlacement() != m_placement) TakePlacement();
}

void Rigidbody::TakePlacement() {
    const Node& node = GetNode();
    m_placement = CurrentPlacement();
    PlaceAtNode(*m_body, node);
    m_stepStart = CurrentPose();

    const float handedness = node.WorldMatrix().Determinant() * node.Scale().x * node.Scale().y;
    m_degreesPerRadian = std::copysign(kRadiansToDegrees, handedness);
    m_angleOffset = node.Angle() - m_degreesPerRadian * m_stepStart.radians;

    for (Collider* collider : m_colliders) collider->RefreshFixtures();
    ReleaseJoints();  // they take hold again, at their new places
}

void Rigidbody::PlaceNode(const Pose& pose) {
    Node& node = GetNode();
    node.SetWorldPosition(pose.position);
    if (!m_fixedRotation) node.SetAngle(m_angleOffset + m_degreesPerRadian * pose.radians);
    m_placement = CurrentPlacement();
}

void Rigidbody::BeginStep() {
    FollowNode();
    for (Collider* collider : m_colliders) {
        if (&collider->GetNode() != &GetNode()) collider->RefreshFixtures();
    }
    m_stepStart = CurrentPose();
    m_bends.clear();

    if (!m_moveTarget) return;
    m_keptVelocity = Velocity();
    m_body->SetLinearVelocity(ToBox2D((*m_moveTarget - m_stepStart.position) / Time::kFixedStep));
    m_body->SetGravityScale(0);
}

void Rigidbody::EndStep() {
    PlaceNode(CurrentPose());

    if (!m_moveTarget) return;
    m_moveTarget.reset();
    SetVelocity(m_keptVelocity);
    m_body->SetGravityScale(m_gravityScale);
}

void Rigidbody::ShowAt(float fraction) {
    const Pose end = CurrentPose();
    const bool hasMoved = end.position != m_stepStart.position || end.radians != m_stepStart.radians;
    if (!hasMoved || CurrentPlacement() != m_placement) return;
    // Counted back from the end, so that a fraction of 1 restores it exactly.
    const float back = 1 - fraction;
    PlaceNode({Lerp(end.position, m_stepStart.position, back), Lerp(end.radians, m_stepStart.radians, back)});
}
