/*
 * Fades an image between clear and opaque in real time and runs a callback after each fade. The
 * plain methods only start the routines, which another routine can also await.
 */
#include "shell/ui/UIFadeOutIn.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIFadeOutIn, m_imgFade, m_fadeTime);

Routine UIFadeOutIn::Fade(float fromAlpha, float toAlpha, float fadeTime) {
    m_imgFade->SetActive(true);
    for (float t = 0; t < 1;) {
        // With 0.4 seconds and frames of 0.1, t goes 0.25, 0.5, 0.75, 1. A time of zero or less
        // jumps to the end without dividing.
        t = fadeTime > 0 ? t + Time::RealDelta() / fadeTime : 1;
        m_imgFade->SetAlpha(Lerp(fromAlpha, toAlpha, Clamp01(t)));
        co_await NextFrame();
    }
    // Gives the final alpha one more frame before the callback runs.
    co_await NextFrame();
}

Routine UIFadeOutIn::ShowFadeOut(Action onCompleteFadeOut, std::optional<float> fadeTime) {
    // An explicit 0 counts as a given time; only a missing one falls back to m_fadeTime.
    co_await Fade(0, 1, fadeTime.value_or(m_fadeTime));
    Call(onCompleteFadeOut);
}

Routine UIFadeOutIn::ShowFadeIn(Action onCompleteFadeIn, std::optional<float> fadeTime) {
    co_await Fade(1, 0, fadeTime.value_or(m_fadeTime));
    // First, because the callback may darken the screen again.
    m_imgFade->SetActive(false);
    Call(onCompleteFadeIn);
}

Routine UIFadeOutIn::ShowFadeOutIn(Action onCompleteFadeOut, Action onCompleteFadeIn) {
    co_await ShowFadeOut(onCompleteFadeOut, m_fadeTime);
    co_await ShowFadeIn(onCompleteFadeIn, m_fadeTime);
}

void UIFadeOutIn::FadeOut(Action onCompleteFadeOut, std::optional<float> fadeTime) {
    Start(ShowFadeOut(std::move(onCompleteFadeOut), fadeTime));
}

void UIFadeOutIn::FadeIn(Action onCompleteFadeIn, std::optional<float> fadeTime) {
    Start(ShowFadeIn(std::move(onCompleteFadeIn), fadeTime));
}

void UIFadeOutIn::FadeOutIn(Action onCompleteFadeOut, Action onCompleteFadeIn) {
    Start(ShowFadeOutIn(std::move(onCompleteFadeOut), std::move(onCompleteFadeIn)));
}
