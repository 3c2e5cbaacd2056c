#include "rescue/characters/Character.h"

#include "engine/animation/Skeleton.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "rescue/Touches.h"

namespace {

constexpr float kGroundFrom = 0.05f;
constexpr float kGroundTo = 0.1f;

// In world units, and more than any room is wide.
constexpr float kSightRange = 10;
// The sight is this much lower than the capsule, so that it passes over steps and under ceilings.
constexpr float kSightMargin = 0.4f;

constexpr float kWalkSpeed = 1.5f;
constexpr float kStuckDistance = 0.01f;
constexpr float kHopDegrees = 45;
// The share of its walking speed with which a walker leaves a ledge.
constexpr float kCarriedSpeed = 0.5f;

}  // namespace

void Character::EnterRoom(const TableEventMapCharacter& data, float mapSize) {
    m_mapSize = mapSize;
    m_moveRight = data.d == CHARACTER_DIRECTION::RIGHT;
    m_rigidbody->SetSimulated(true);
}

// Every figure is drawn facing left.
void Character::Face() {
    m_skeletonAnimation->GetNode().SetEulerAngles({0, m_moveRight ? 180 : 0, 0});
}

bool Character::HasGroundUnder(const Node& feet, float halfWidth) const {
    const Vec2 at = feet.WorldPosition();
    return Physics::OverlapArea(at + Vec2(-halfWidth, -kGroundFrom) * m_mapSize,
                                at + Vec2(halfWidth, -kGroundTo) * m_mapSize);
}

bool Character::LookFor(const std::function<bool(const Node&)>& isWanted) {
    const Vec2 box = (m_collider->Size() - Vec2(0, kSightMargin)) * m_mapSize;
    const auto distanceTowards = [&](float side) -> std::optional<float> {
        const auto hit = Physics::BoxCast(Center(), box, {side, 0}, kSightRange, Touches::SightLayers());
        return hit && isWanted(hit->collider->GetNode()) ? std::optional(hit->distance) : std::nullopt;
    };
    const std::optional<float> left = distanceTowards(-1);
    const std::optional<float> right = distanceTowards(1);
    if (!left && !right) return false;

    // Rounding must not decide between two that stand equally far: the left one wins.
    constexpr float kRoundingError = 1e-3f;
    m_moveRight = right && *right < left.value_or(kSightRange) - kRoundingError;
    return true;
}

void Character::Walk(Vec2& prevPosi, float sink) {
    const Vec2 position = m_rigidbody->Position();
    const Vec2 moved = (position - std::exchange(prevPosi, position)) / m_mapSize;
    const float side = m_moveRight ? 1 : -1;
    if (Length(moved) <= kStuckDistance) {
        return m_rigidbody->AddImpulse(DirectionAt(kHopDegrees) * Vec2(side, 1) * m_mapSize);
    }

    const Vec2 velocity = Vec2(side, -sink) * kWalkSpeed * m_mapSize;
    m_rigidbody->MovePosition(position + velocity * Time::kFixedStep);
    // A move keeps the body's own velocity for later. At a step that lets the hops add up to a jump, but once the
    // walker is under way they are spent, or it would leap wherever it next stopped.
    if (moved.x * side > kStuckDistance) m_rigidbody->SetVelocity({velocity.x * kCarriedSpeed, 0});
}

bool Character::IsHitFromAbove(const Contact& contact) const {
    return Normalized(contact.other.ClosestPoint(Center()) - Center()).y > 0;
}

bool Character::IsDeadlyToAll(const Contact& contact) const {
    const Node& other = contact.otherNode;
    return Touches::IsBlast(other) || Touches::IsLava(other) || (Touches::IsBigBall(other) && IsHitFromAbove(contact));
}

bool Character::IsDeadlyToHeroes(const Contact& contact) const {
    return Touches::IsAttack(contact.otherNode) || IsDeadlyToAll(contact);
}

Vec2 Character::Center() const {
    return m_rigidbody->Position() + m_collider->Offset() * m_mapSize;
}
