/*
 * Shows a rescue's outcome in two stages. SetData picks the sprite and the banner and stores the
 * completion action while the popup is still opening. Once the opening animation is done, the
 * sound, the spy's animation and, after a clear, the particles begin, along with the timer that
 * closes the popup. The stored action runs on deactivation, so an early close reaches it too.
 */
#include "rescue/popups/UIPopupEventResult.h"

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UISpyFigure.h"

REGISTER_COMPONENT(UIPopupEventResult, m_imgText, m_textBanner, m_spyFigure, m_arrayParticle, m_arraySpriteClear,
                   m_spriteFailed);

namespace {

constexpr float kParticleInterval = 0.3f;
constexpr float kShowSeconds = 2.5f;

}  // namespace

void UIPopupEventResult::SetData(bool isClear, Action onComplete) {
    m_isClear = isClear;
    m_actionOnComplete = std::move(onComplete);
    // Put out first, so that LightParticles can light them one by one even if the popup was shown
    // before.
    for (Node* particle : m_arrayParticle) particle->SetActive(false);
    m_spyFigure->SetSpy(UISpyFigure::SelectedSpy());

    // A pick is drawn for a failure as well, but the array is read only for a clear.
    const int pick = Random::Cosmetic().Range(0, static_cast<int>(m_arraySpriteClear.size()));
    m_imgText->SetSprite(isClear ? m_arraySpriteClear.at(pick) : m_spriteFailed);
    SetLabel(m_textBanner, isClear ? "Normal230" : "Normal229");
}

void UIPopupEventResult::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    PlayEffectSound(m_isClear ? SOUND_EFFECT_TYPE::missionComplete : SOUND_EFFECT_TYPE::missionFailed);
    if (m_isClear) {
        m_spyFigure->PlayHappy(/*isLoop=*/true);
        Start(LightParticles());
    } else {
        m_spyFigure->PlayDie();
    }
    Start(WaitClose());
}

void UIPopupEventResult::OnDeactivate() {
    Base::OnDeactivate();
    // The member is emptied before the call, so the action runs at most once for each SetData,
    // even if the popup is deactivated again.
    Call(std::exchange(m_actionOnComplete, {}));
}

Routine UIPopupEventResult::LightParticles() {
    for (Node* particle : m_arrayParticle) {
        particle->SetActive(true);
        // The first particle lights at once and the ninth after about 2.4 seconds, just before
        // WaitClose ends at 2.5.
        co_await Seconds(kParticleInterval);
    }
}

Routine UIPopupEventResult::WaitClose() {
    co_await Seconds(kShowSeconds);
    Close();
}
