#pragma once

#include "services/ads/AdTypes.h"
#include "shell/ui/PopupBaseAnimation.h"

/// Offers to go on after a death, for coins or for an advertisement, until its countdown gives the level up.
class UIPopupContinue : public PopupBaseAnimation {
    COMPONENT(UIPopupContinue, PopupBaseAnimation)

public:
    void Close() override;

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void ChangeAdsState(REWARD_AD_STATE state);
    Routine CountDown();
    void StopTimer() { m_coroutineTimer.Stop(); }

    void OnClickClose();
    void OnClickContinueGem();
    void OnClickContinueAds();
    void CallbackCompleteAds();
    void WaitAdsComplete();

    /// In seconds.
    float m_maxTimer = 10;
    Node* m_transRootGem = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textExplain = nullptr;
    Text* m_textCountDown = nullptr;
    Node* m_rectTimerValue = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnGem = nullptr;
    Text* m_textGemCount = nullptr;
    Button* m_btnAds = nullptr;
    Text* m_textContinue = nullptr;
    Node* m_objNoAds = nullptr;

    RoutineHandle m_coroutineTimer;
    /// The countdown waits for an advertisement.
    bool m_isShowAds = false;
};
