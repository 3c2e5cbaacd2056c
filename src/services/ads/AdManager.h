#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "services/ads/IAdsManager.h"

/// The one door to advertisements. It answers at once when there is none to show, mutes the game while one fills the
/// screen, and hands the service's reports to the game a frame later, in their order. Any callback may be absent.
class AdManager : public Component {
    COMPONENT(AdManager, Component)

public:
    /// Seconds until a failed banner or interstitial load is tried again.
    static constexpr float m_retryTime = 10;

    static AdManager& Instance();

    void Init();
    /// Rewarded advertisements stay.
    void SetRemoveAds(bool isRemoveAds);

    /// Does nothing unless a banner is loaded.
    void ShowBanner(BANNER_TYPE type);
    void HideBanner(BANNER_TYPE type);
    BANNER_STATE GetBannerState(BANNER_TYPE type);

    /// With none to show, both callbacks run before this returns.
    void ShowInterstitial(INTERSTITIAL_TYPE type, Action onOpen, Action onClose);
    INTERSTITIAL_STATE GetInsterstitialState(INTERSTITIAL_TYPE type);
    /// For a return from more than ten seconds in the background.
    void ShowPauseInterstitial();

    /// With none loaded, `onClose` runs before this returns. Nothing runs before the service has started, or when
    /// the advertisement fails to show.
    void ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded);
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type);
    /// A component may simply `Listen` to `m_eventChangeRewardState`.
    Subscription AddEventChangeRewardState(REWARD_AD_TYPE type, Event<REWARD_AD_STATE>::Handler onChange);
    void RemoveEventChangeRewardState(REWARD_AD_TYPE, Subscription& subscription) { subscription.Reset(); }

    bool IsEnableNativeAds(NATIVE_TYPE) const { return false; }

    /// The flag is clear while the game itself has sent the player away; a level then does not pause on the return.
    void SetPauseAds(bool isEnable) { m_donShowPauseAds = isEnable; }
    bool GetDonShowPause() const { return m_donShowPauseAds; }
    void SetPauseTime();

    Event<REWARD_AD_STATE> m_eventChangeRewardState;

private:
    void OnCreate() override;
    void OnPause(bool isPause);

    void CallbackWaitAction(float waitTime, Action waitAction);
    void CallbackInitComplete() { m_isInit = true; }
    void CallbackInterstitialOpen() { ReportFullScreen(true, m_actionInterstitialOpen); }
    void CallbackInterstitialClose() { ReportFullScreen(false, m_actionInterstitialClose); }
    void CallbackRewardOpen() { ReportFullScreen(true, m_actionRewardOpen); }
    void CallbackRewardClose() { ReportFullScreen(false, m_actionRewardClose); }
    void CallbackRewardComplete() { AddCallbackEvent(m_actionRewardComplete); }
    void ReportFullScreen(bool isOpen, const Action& action);

    void AddCallbackEvent(Action action);
    Routine CallbackEvent();
    Routine WaitAction(float waitTime, Action waitAction);

    std::unique_ptr<IAdsManager> m_adsManager;
    Subscription m_rewardStateRelay;
    bool m_isInit = false;
    bool m_isEnableRemoveAds = false;
    bool m_donShowPauseAds = false;
    double m_pauseStartTime = 0;

    Action m_actionInterstitialOpen;
    Action m_actionInterstitialClose;
    Action m_actionRewardOpen;
    Action m_actionRewardClose;
    Action m_actionRewardComplete;
    std::deque<Action> m_queueCallbacks;
};
