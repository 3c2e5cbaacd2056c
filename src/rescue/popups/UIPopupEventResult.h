#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UISpyFigure;

/// Shows how a rescue ended: the player's spy celebrates or faints under a banner. It closes by itself.
class UIPopupEventResult : public PopupBaseAnimation {
    COMPONENT(UIPopupEventResult, PopupBaseAnimation)
public:
    static constexpr Backdrop kBackdrop{.backAlpha = 0.5f};

    /// `onComplete` runs when the popup goes, however it is closed.
    void SetData(bool isClear, Action onComplete);

private:
    void OnCompleteOpenAniamtion() override;
    void OnDeactivate() override;
    Routine LightParticles();
    Routine WaitClose();

    Image* m_imgText = nullptr;
    /// The words on the banner.
    Text* m_textBanner = nullptr;
    UISpyFigure* m_spyFigure = nullptr;
    std::vector<Node*> m_arrayParticle;
    std::vector<const Sprite*> m_arraySpriteClear;
    const Sprite* m_spriteFailed = nullptr;
    bool m_isClear = false;
    Action m_actionOnComplete;
};
