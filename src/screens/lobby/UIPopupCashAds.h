#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// The cash bubble's offer: cash for an advertisement.
class UIPopupCashAds : public PopupBaseAnimation {
    COMPONENT(UIPopupCashAds, PopupBaseAnimation)

public:
    /// `actionGetReward` hears true when the cash is granted, and false when the player closes the offer.
    void SetAction(std::function<void(bool)> actionGetReward) { m_actionGetReward = std::move(actionGetReward); }

private:
    void OnActivate() override;
    void AddButtonEvent() override;

    void SetTranslate();
    void CallbackCompleteAds();
    void Finish(bool isRewarded);

    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textCashCount = nullptr;
    Button* m_btnAds = nullptr;
    Text* m_textAds = nullptr;

    std::function<void(bool)> m_actionGetReward;
};
