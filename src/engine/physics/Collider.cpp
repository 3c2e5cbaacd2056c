/*
 * Keeps a collider's Box2D fixtures in line with its node. A change only queues the collider with
 * the PhysicsWorld; Refresh later picks the body, either that of a Rigidbody found in the parents
 * or a static one of its own, and rebuilds the fixtures if they are out of date. While m_body is
 * set the collider is in the world, and a null m_owner then means that the static body is its own
 * to destroy.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Convex.h"
#include "engine/physics/Outline.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Collider, m_offset, m_isTrigger, m_friction, m_bounciness);

namespace {

// Numbers each stay in the world, starting at 1, so that leaving and entering again gives a new
// number; 0 marks a collider that is outside.
uint64_t g_stayCount = 0;

// The relative transform is recomputed from moving poses and picks up rounding errors. An exact
// comparison would take those for changes and rebuild the fixtures needlessly.
bool IsNear(const Affine& a, const Affine& b) {
    constexpr float kRoundingError = 1e-4f;
    return Length(a.xAxis - b.xAxis) + Length(a.yAxis - b.yAxis) + Length(a.origin - b.origin) < kRoundingError;
}

Affine WorldToBody(const b2Body& body) {
    const b2Transform& pose = body.GetTransform();
    return Affine{ToVec2(pose.q.GetXAxis()), ToVec2(pose.q.GetYAxis()), ToVec2(pose.p)}.Inverse();
}

}  // namespace

void Collider::SetMaterial(float friction, float bounciness) {
    Reshape(m_friction, friction);
    Reshape(m_bounciness, bounciness);
}

Rigidbody* Collider::GetRigidbody() const {
    // m_owner is set only while in the world, so outside it the parents are searched instead.
    return m_body ? m_owner : GetNode().GetInParents<Rigidbody>();
}

Vec2 Collider::ClosestPoint(Vec2 point) const {
    // Traced in world space from the node, not from the fixtures, so it also works while the
    // collider is outside the world.
    Outline outline(GetNode().WorldMatrix());
    Trace(outline);
    // If there are no shapes, the offset point of the node remains the answer.
    Convex::Gap nearest{b2_maxFloat, GetNode().WorldMatrix().Point(m_offset)};
    outline.ForEachShape([&](const b2Shape& shape) {
        const Convex::Gap gap = Convex(point, 0).GapTo(Convex(shape));
        if (gap.distance < nearest.distance) nearest = gap;
    });
    // A distance of zero or less means that the point touches or lies inside a shape, and is then
    // its own closest point.
    return nearest.distance > 0 ? nearest.point : point;
}

// A rigid body moves in every step, and looks after its colliders itself.
void Collider::OnMoved() {
    if (!m_owner) RequestRefresh();
}

void Collider::RequestRefresh() {
    // The flag keeps a collider from being queued twice before its Refresh. An inactive one is
    // turned away before the flag is set.
    if (IsActive() && !std::exchange(m_awaitsRefresh, true)) PhysicsWorld::Get().RequestRefresh(*this);
}

void Collider::Refresh() {
    m_awaitsRefresh = false;
    Rigidbody* owner = GetNode().GetInParents<Rigidbody>();
    // Must run while m_owner still names the old owner, whose list this collider has to be taken
    // out of.
    if (owner != m_owner) LeaveWorld();
    if (!IsActive() || (owner && !owner->m_body)) return;

    // The body's pose has to be settled before RefreshFixtures, which measures the node relative
    // to it.
    if (owner) owner->FollowNode();
    if (!m_body) EnterWorld(owner);
    if (!owner) PlaceAtNode(*m_body, GetNode());
    RefreshFixtures();
}

void Collider::EnterWorld(Rigidbody* owner) {
    m_stay = ++g_stayCount;
    m_owner = owner;
    // Forces a build on entry, even if layer and placement match those of the previous stay.
    m_isReshaped = true;
    if (owner) {
        m_body = owner->m_body;
        owner->m_colliders.push_back(this);
    } else {
        m_body = PhysicsWorld::Get().CreateStaticBody();
        WatchTransform();
    }
}

void Collider::LeaveWorld() {
    if (!m_body) return;
    DestroyFixtures();
    if (m_owner) {
        // The owner's body is shared with other colliders, so only the fixtures and the list entry
        // go; the mass is refreshed after both.
        std::erase(m_owner->m_colliders, this);
        m_owner->RefreshMass();
    } else {
        m_body->GetWorld()->DestroyBody(m_body);
    }
    m_stay = 0;
    m_owner = nullptr;
    m_body = nullptr;
    m_touches.clear();
}

void Collider::RefreshFixtures() {
    // The node's placement as seen from the body. With an unrotated body at (10, 0) and the node
    // at (12, 0) the origin is (2, 0); if both move by 5 it is still (2, 0), and nothing is
    // rebuilt.
    const Affine toBody = WorldToBody(*m_body) * GetNode().WorldMatrix();
    const int layerIndex = GetNode().GetLayer().Index();
    if (!m_isReshaped && layerIndex == m_layerIndex && IsNear(toBody, m_toBody)) return;
    m_isReshaped = false;
    m_layerIndex = layerIndex;
    m_toBody = toBody;
    DestroyFixtures();
    CreateFixtures();
    if (m_owner) m_owner->RefreshMass();
}

void Collider::CreateFixtures() {
    b2FixtureDef definition;
    // Leads from a fixture back to its collider, so the fixtures must not outlive this object.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    definition.filter = PhysicsWorld::Get().FilterOf(GetNode().GetLayer());
    definition.isSensor = m_isTrigger;
    definition.friction = m_friction;
    definition.restitution = m_bounciness;
    // Box2D swallows slow bounces so that things come to rest, but a perfect ball would then slide along a wall.
    if (m_bounciness >= 1) definition.restitutionThreshold = 0;

    Outline outline(m_toBody);
    Trace(outline);
    outline.ForEachShape([&](const b2Shape& shape) {
        definition.shape = &shape;
        // Box2D clones the shape during the call, so it need not live longer. One outline may
        // yield several fixtures.
        m_fixtures.push_back(m_body->CreateFixture(&definition));
    });
}

void Collider::DestroyFixtures() {
    // Needs m_body to be valid still, which is why LeaveWorld calls this before it lets go of the
    // body.
    for (b2Fixture* fixture : m_fixtures) m_body->DestroyFixture(fixture);
    m_fixtures.clear();
}
