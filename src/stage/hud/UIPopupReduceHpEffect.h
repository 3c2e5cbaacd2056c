#pragma once

#include "shell/ui/PopupBase.h"

/// The storm that passes over the board, and keeps touches from it, while the Thunderbolt strikes.
class UIPopupReduceHpEffect : public PopupBase {
    COMPONENT(UIPopupReduceHpEffect, PopupBase)

public:
    static constexpr Backdrop kBackdrop{0, true, true};

    void SetData(Action actionOnComplete);

private:
    Routine WaitClose(Action actionOnComplete);
};
