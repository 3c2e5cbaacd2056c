/*
 * Throws a node to alternate sides of a centre by random amounts that fade out, then sets it back
 * and reports the end. Both public shakes go through Play, which stores the strength and length
 * for the routine and replaces a running one.
 */
#include "stage/effects/EffectShake.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "util/EasingCurve.h"
#include "util/Transform.h"

namespace {
constexpr float kSwingSeconds = 0.03f;
}

REGISTER_COMPONENT(EffectShake, time, power);

void EffectShake::OnCreate() {
    // Taken before any shake has moved the node, so a world shake that cuts off another doesn't
    // swing around a displaced spot.
    m_originPosi = GetNode().WorldPosition();
}

void EffectShake::PlayShake(float shakePower, float shakeTime, Action onComplete) {
    Play(/*isWorld=*/true, shakePower, shakeTime, std::move(onComplete));
}

void EffectShake::PlayShakeLocalPosi(float shakePower, float shakeTime, Action onComplete) {
    m_originPosi = Vec3(0);
    Play(/*isWorld=*/false, shakePower, shakeTime, std::move(onComplete));
}

void EffectShake::Play(bool isWorld, float shakePower, float shakeTime, Action onComplete) {
    power = shakePower;
    time = shakeTime;
    Restart(m_coroutineShake, Shake(isWorld, std::move(onComplete)));
}

Routine EffectShake::Shake(bool isWorld, Action onComplete) {
    for (float progress = 0, side = 1; progress < 1; side = -side) {
        // World shakes advance by a fixed step: with a time of 0.5 each swing adds 0.06, which
        // makes 17 swings. Local ones advance by the length of the frame.
        progress += (isWorld ? kSwingSeconds : Time::Delta()) / time;
        const float fade = Util::EasingCurve::GetValue(1, 0, progress, EASING_TYPE::easeOutCirc);
        const float offset = Random::Cosmetic().Value() * fade * power * side;
        Util::Transform::SetPosition(&GetNode(), isWorld, m_originPosi + Vec3(offset, 0, 0));
        // The shortest wait, unlike one for the next frame, holds still while the game is paused.
        co_await Seconds(isWorld ? kSwingSeconds : std::numeric_limits<float>::epsilon());
    }
    Util::Transform::SetPosition(&GetNode(), isWorld, m_originPosi);
    Call(onComplete);
}
