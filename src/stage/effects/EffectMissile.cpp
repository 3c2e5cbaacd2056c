/*
 * Flies a missile along a random arc to the middle of a brick and turns it at each step towards
 * the way it has just moved. The owner has to place the missile before ShowEffect, because the arc
 * starts from the position it has then.
 */
#include "stage/effects/EffectMissile.h"

#include "engine/scene/Fields.h"
#include "stage/effects/EffectPlaces.h"
#include "util/Move.h"
#include "util/Transform.h"

namespace {

constexpr float kSpeed = 4;
/// The missile is drawn with its nose up.
constexpr float kNoseAngle = 90;

}  // namespace

REGISTER_COMPONENT(EffectTarget);
REGISTER_COMPONENT(EffectMissile, m_transRoot);

void EffectMissile::ShowEffect(BaseBrickData& targetData, Node* objTarget, OnHit onComplete,
                               std::function<void(EffectMissile&)> callBackDelete) {
    m_objTarget = objTarget;
    prev = GetNode().LocalPosition();

    const auto fly = [this](Vec3 position) { FlyTo(position); };
    const auto hit = [=, this, target = targetData.Share<BaseBrickData>()] {
        // The hit is reported first, because the second callback is the one by which the owner
        // destroys this missile.
        Call(onComplete, *target);
        Call(callBackDelete, *this);
    };
    const Util::Move::Bezier arc = Util::Move::GetRandomBezierPosMissile(prev, GetCenterBrickPosi(targetData));
    Restart(m_coroutineEffect, Util::Move::BezierMoveBySpeed(arc, kSpeed, fly, hit));
}

void EffectMissile::FlyTo(Vec3 position) {
    GetNode().SetLocalPosition(position);
    // A step of zero length has no direction, so the last angle stays.
    if (position != prev) m_transRoot->SetAngle(Util::Transform::GetAngleFromDirection(position - prev) - kNoseAngle);
    prev = position;
}
