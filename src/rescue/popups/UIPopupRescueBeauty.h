#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// Opens a girl-rescue level: she calls for help for a second, and it closes by itself.
class UIPopupRescueBeauty : public PopupBaseAnimation {
    COMPONENT(UIPopupRescueBeauty, PopupBaseAnimation)
public:
    static constexpr Backdrop kBackdrop{.backAlpha = 0.2f};

    /// The action runs as she starts to call.
    void SetEvent(Action actionAnimStart) { m_actionAnimStart = std::move(actionAnimStart); }

private:
    void OnActivate() override;
    void OnCompleteOpenAniamtion() override;
    void SetTranslate();
    Routine WaitClose();

    Animator* m_animHelp = nullptr;
    Node* m_transRootHelp = nullptr;
    Text* m_textHelp = nullptr;
    Action m_actionAnimStart;
};
