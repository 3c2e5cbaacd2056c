#pragma once

#include <optional>

#include "engine/scene/Component.h"

class Image;

/// The black sheet over everything that scenes change behind. It fades in real time, by default in `m_fadeTime`.
class UIFadeOutIn : public Component {
    COMPONENT(UIFadeOutIn, Component)

public:
    /// To black, where it stays.
    Routine ShowFadeOut(Action onCompleteFadeOut, std::optional<float> fadeTime = {});
    Routine ShowFadeIn(Action onCompleteFadeIn, std::optional<float> fadeTime = {});
    Routine ShowFadeOutIn(Action onCompleteFadeOut, Action onCompleteFadeIn);

    // These start the routines above.
    void FadeOut(Action onCompleteFadeOut, std::optional<float> fadeTime = {});
    void FadeIn(Action onCompleteFadeIn, std::optional<float> fadeTime = {});
    void FadeOutIn(Action onCompleteFadeOut, Action onCompleteFadeIn);

private:
    Routine Fade(float fromAlpha, float toAlpha, float fadeTime);

    Image* m_imgFade = nullptr;
    float m_fadeTime = 0.4f;
};
