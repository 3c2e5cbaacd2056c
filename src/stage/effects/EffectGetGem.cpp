/*
 * Makes a gem swell, fly to a target and pulse as it lands. Fly runs these steps one after
 * another, then completes and asks for removal, in that order.
 */
#include "stage/effects/EffectGetGem.h"

#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr Vec3 kGemScale{0.8f, 0.8f, 1};
constexpr Vec3 kLeapScale{4, 4, 1};
constexpr float kLeapSeconds = 0.5f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLandingSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(EffectGetGem, m_objParticle, m_transGem);

void EffectGetGem::ShowEffect(const Node& target, Action onComplete,
                              std::function<void(EffectGetGem&)> callBackRemove) {
    m_onComplete = std::move(onComplete);
    m_callBackRemove = std::move(callBackRemove);
    // Undoes what an earlier run of Fly left switched on, so the particles wait for the landing.
    m_objParticle->SetActive(false);
    m_transGem->SetScale(kGemScale);
    // The target's place is read once, here; if it moves later, the gem does not follow.
    Restart(m_coroutineEffect, Fly(PlaceOf(target)));
}

Routine EffectGetGem::Fly(Vec3 goal) {
    co_await Util::Tween::TweenScalePingPong(&GetNode(), Vec3(1), kLeapScale, kLeapSeconds);
    co_await Util::Move::BezierMoveByTime(GetNode().LocalPosition(), goal, kFlightSeconds, Mover());

    PlayEffectSound(SOUND_EFFECT_TYPE::gold);
    m_objParticle->SetActive(true);
    // The leap scaled the whole node, but this pulse scales the gem alone. It starts from the
    // scale that ShowEffect set, so the gem does not jump.
    co_await Util::Tween::TweenScalePingPong(m_transGem, kGemScale, Vec3(1), kLandingSeconds);

    Call(m_onComplete);
    Call(m_callBackRemove, *this);
}
