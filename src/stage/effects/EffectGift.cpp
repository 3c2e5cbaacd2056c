/*
 * Sends the gift along a curve from where it stands to one fixed point.
 */
#include "stage/effects/EffectGift.h"

#include "engine/scene/Fields.h"
#include "util/Move.h"

namespace {

constexpr Vec3 kGoal{6.25f, 0, 0};
constexpr float kSpeed = 10;

}  // namespace

REGISTER_COMPONENT(EffectGift);

void EffectGift::ShowEffect(Action onComplete, std::function<void(EffectGift&)> onDestory) {
    // Copies both callbacks, since the flight outlasts this call.
    const auto land = [=, this] {
        Call(onComplete);
        Call(onDestory, *this);
    };
    Restart(m_coroutineEffect, Util::Move::BezierMoveBySpeed(GetNode().LocalPosition(), kGoal, kSpeed, Mover(), land));
}
