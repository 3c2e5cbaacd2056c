/*
 * Flies the icon of a laser buff to its cell, with its beams set to show the type. ShowEffect sets
 * the beams and then starts Fly, which runs the flight and the growth side by side, settles the
 * icon to full size and calls back.
 */
#include "stage/effects/EffectAddLaser.h"

#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"
#include "stage/effects/EffectPlaces.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

constexpr Vec3 kLaunchScale{0.5f, 0.5f, 1};
constexpr Vec3 kLandingScale{0.7f, 0.7f, 1};
constexpr float kFlightSeconds = 0.5f;
constexpr float kSettleSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(EffectAddLaser, m_objLaserVertical, m_objLaserHorizontal);

void EffectAddLaser::ShowEffect(BUFF_TYPE type, int x, int y, Action onComplete, OnRemove callBackRemove) {
    m_type = type;
    SetBeams();
    Restart(m_coroutineEffect, Fly(GetCellPosi(x, y), std::move(onComplete), std::move(callBackRemove)));
}

void EffectAddLaser::SetBeams() {
    // LASER_X shows both beams, at 45 and 135 degrees. LASER_UPDOWN and LASER_LEFTRIGHT hide one
    // beam each, and any other type shows an upright cross.
    const float tilt = m_type == BUFF_TYPE::LASER_X ? 45 : 0;
    m_objLaserVertical->SetActive(m_type != BUFF_TYPE::LASER_LEFTRIGHT);
    m_objLaserVertical->SetAngle(tilt);
    m_objLaserHorizontal->SetActive(m_type != BUFF_TYPE::LASER_UPDOWN);
    m_objLaserHorizontal->SetAngle(tilt + 90);
}

Routine EffectAddLaser::Fly(Vec3 goal, Action onComplete, OnRemove callBackRemove) {
    Restart(m_coroutineScaleEffect, Util::Tween::TweenScale(&GetNode(), kLaunchScale, kLandingScale, kFlightSeconds));
    co_await Util::Move::BezierMoveByTime(GetNode().LocalPosition(), goal, kFlightSeconds, Mover());

    PlayEffectSound(SOUND_EFFECT_TYPE::LaserScatter);
    // The growth has its own handle and may not end on the same frame as the flight; stopped here,
    // it cannot fight the settling tween over the scale.
    m_coroutineScaleEffect.Stop();
    co_await Util::Tween::TweenScale(&GetNode(), kLandingScale, Vec3(1), kSettleSeconds);

    Call(callBackRemove, *this);
    Call(onComplete);
}
