/*
 * Swells a point of energy where it stands, then sends it to the gauge while it shrinks back to
 * normal size. It completes first and asks for removal after that.
 */
#include "stage/effects/EffectGetSplashPoint.h"

#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr Vec3 kSwollenScale{1.5f, 1.5f, 1};
constexpr float kSwellSeconds = 0.3f;
constexpr float kSpeed = 14;

}  // namespace

REGISTER_COMPONENT(EffectGetSplashPoint);

void EffectGetSplashPoint::ShowEffect(const Node& gauge, Action onComplete, OnRemove callBackRemove) {
    Restart(m_coroutineEffect, Fly(PlaceOf(gauge), std::move(onComplete), std::move(callBackRemove)));
}

Routine EffectGetSplashPoint::Fly(Vec3 goal, Action onComplete, OnRemove callBackRemove) {
    co_await Util::Tween::TweenScale(&GetNode(), Vec3(1), kSwollenScale, kSwellSeconds);

    const Vec3 from = GetNode().LocalPosition();
    // The shrinking gets the time that the flight needs, so both end together: a distance of 7 at
    // speed 14 takes 0.5 seconds.
    const float seconds = Length(goal - from) / kSpeed;
    Restart(m_coroutineEffectScale, Util::Tween::TweenScale(&GetNode(), kSwollenScale, Vec3(1), seconds));
    co_await Util::Move::MoveBySpeed(from, goal, kSpeed, Mover());

    PlayEffectSound(SOUND_EFFECT_TYPE::EnergyGathering);
    Call(onComplete);
    Call(callBackRemove, *this);
}
