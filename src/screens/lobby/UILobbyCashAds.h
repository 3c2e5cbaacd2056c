#pragma once

#include "shell/ui/UIWidget.h"

/// The bubble of cash that drifts across the lobby after a decoration has been bought.
class UILobbyCashAds : public UIWidget {
    COMPONENT(UILobbyCashAds, UIWidget)

    void OnActivate() override;

    void AppearCashAds();
    Routine Drift();
    void OnClickBubble();
    void CallbackShowReward(bool isRewarded);

    Button* m_btnClick = nullptr;

    bool m_enableMove = false;
    RoutineHandle m_drift;
};
