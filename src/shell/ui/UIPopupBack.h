#pragma once

#include "shell/ui/PopupBase.h"

/// The black backdrop under the topmost popup that asks for one. It is never on the stack itself.
class UIPopupBack : public PopupBase {
    COMPONENT(UIPopupBack, PopupBase)

public:
    void SetActivePopupBack(bool isActive);
    void SetTransparent(float alpha);
    void SetRaycastTarget(bool isActive);
    /// Fades out, then hides.
    void Close();

private:
    Routine FadeOut();

    Image* m_imgBack = nullptr;
    RoutineHandle m_fadeOut;
};
