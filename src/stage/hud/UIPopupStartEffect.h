#pragma once

#include "shell/ui/PopupBase.h"

class Animator;

/// The banner that sweeps past while the bricks drop in. The end of its animation closes it.
class UIPopupStartEffect : public PopupBase {
    COMPONENT(UIPopupStartEffect, PopupBase)

public:
    static constexpr Backdrop kBackdrop{0, true, true};

    void ClosePopup();

private:
    void OnActivate() override;

    Animator* m_anim = nullptr;
    Text* m_textStart = nullptr;
};
