/*
 * Shows a star in one of three states and, for one that flies in, runs a timed routine: 0.3
 * seconds to land and 0.2 more to settle. At those two moments the routine calls the given actions
 * with the star's index; a star set to another state doesn't call them.
 */
#include "screens/levels/UIResultStar.h"

#include "engine/scene/Fields.h"
#include "shell/sound/SoundManager.h"

namespace {

constexpr float kFlightSeconds = 0.3f;
constexpr float kSettleSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIResultStar, m_objPad, m_objAppearEffect, m_objWaitEffect, m_objParticle);

void UIResultStar::SetData(int index, STAR_STATE state, ActionStar actionArriveComplete,
                           ActionStar actionAppearComplete) {
    m_index = index;
    m_actionArriveComplete = std::move(actionArriveComplete);
    m_actionAppearComplete = std::move(actionAppearComplete);
    // A routine left from an earlier call would go on and run the new actions at the old one's
    // times.
    StopRoutines();
    // Appear turns the particles on at its end, so a star that is set again has to start without
    // them.
    m_objParticle->SetActive(false);
    Show(state);
    if (state == STAR_STATE::APEAR_EFFECT) Start(Appear());
}

void UIResultStar::Show(STAR_STATE state) {
    m_objPad->SetActive(state != STAR_STATE::WAIT_EFFECT);
    m_objAppearEffect->SetActive(state == STAR_STATE::APEAR_EFFECT);
    m_objWaitEffect->SetActive(state == STAR_STATE::WAIT_EFFECT);
}

Routine UIResultStar::Appear() {
    co_await Seconds(kFlightSeconds);
    PlayEffectSound(SOUND_EFFECT_TYPE::StarLanding);
    if (m_actionArriveComplete) m_actionArriveComplete(m_index);

    co_await Seconds(kSettleSeconds);
    Show(STAR_STATE::WAIT_EFFECT);
    m_objParticle->SetActive(true);
    if (m_actionAppearComplete) m_actionAppearComplete(m_index);
}
