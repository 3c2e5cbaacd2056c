#pragma once

#include "stage/hud/UIPopupTutorial.h"

/// Presents the splash, the first time that its gauge is full.
class UIPopupTutorialSplash : public UIPopupTutorial {
    COMPONENT(UIPopupTutorialSplash, UIPopupTutorial)

    void OnActivate() override;
    void PointAtButton(UIPopupTutorialFocusItem& focus) const override;
};
