#pragma once

#include <vector>

#include "shell/ui/PopupBase.h"

/// Praises a volley that broke many bricks, and goes away by itself.
class UIPopupExclamation : public PopupBase {
    COMPONENT(UIPopupExclamation, PopupBase)

public:
    static constexpr Backdrop kBackdrop{0, false, true};
    /// The most bricks that a volley breaks without being praised.
    static constexpr int kPlainCombo = 20;

    void SetData();
    /// Keeps it from going away by itself.
    void StopCloseTimer() { m_coroutineClose.Stop(); }

private:
    void OnActivate() override;
    Routine WaitClose();

    Image* m_imgIcon = nullptr;
    Text* m_textPraise = nullptr;
    /// From the faintest praise up.
    std::vector<const Sprite*> m_arraySpriteExclamation;
    RoutineHandle m_coroutineClose;
};
