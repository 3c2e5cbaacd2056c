/*
 * Keeps one black image between fully hidden and visible, with a fade-out that hides its node at
 * the end.
 */
#include "shell/ui/UIPopupBack.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

REGISTER_COMPONENT(UIPopupBack, m_imgBack);

void UIPopupBack::SetActivePopupBack(bool isActive) {
    // A fade still running would hide the backdrop again after it has just been shown.
    m_fadeOut.Stop();
    SetActive(isActive);
}

void UIPopupBack::SetTransparent(float alpha) {
    m_imgBack->SetColor(Color::Black().WithAlpha(alpha));
}

void UIPopupBack::SetRaycastTarget(bool isActive) {
    m_imgBack->SetBlocksTouch(isActive);
}

void UIPopupBack::Close() {
    Restart(m_fadeOut, FadeOut());
}

Routine UIPopupBack::FadeOut() {
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kFadeOutSeconds;
        // Each step starts from the present alpha, so the fade quickens: at t 0.5, 0.8 becomes
        // 0.4, then 0 at t 1.
        SetTransparent(Lerp(m_imgBack->GetColor().a, 0.f, Clamp01(t)));
        co_await NextFrame();
    }
    SetActive(false);
}
