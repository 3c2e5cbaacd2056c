#pragma once

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "services/ads/AdTypes.h"

/// Runs an action after some seconds of scaled time.
using WaitForAction = std::function<void(float, Action)>;

/// An advertisement back-end, as `AdManager` sees it.
class IAdsManager {
public:
    /// How the back-end reports. Any of these may be called from inside one of its operations.
    struct Callbacks {
        WaitForAction waitForAction;
        Action onInitComplete;
        Action onOpenInterstitial;
        Action onCloseInterstitial;
        Action onOpenReward;
        Action onCloseReward;
        Action onCompleteReward;
    };

    virtual ~IAdsManager() = default;

    virtual void Init(Callbacks callbacks) = 0;
    virtual void Release() = 0;
    virtual void OnPause(bool isPause) = 0;

    virtual void ShowBanner(BANNER_TYPE type) = 0;
    virtual void HideBanner(BANNER_TYPE type) = 0;
    virtual BANNER_STATE GetBannerState(BANNER_TYPE type) = 0;

    virtual void ShowInterstitial(INTERSTITIAL_TYPE type) = 0;
    virtual INTERSTITIAL_STATE GetInterstitialState(INTERSTITIAL_TYPE type) = 0;

    virtual void ShowReward(REWARD_AD_TYPE type) = 0;
    virtual REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE type) = 0;
    virtual Subscription AddEventChangeRewardState(REWARD_AD_TYPE type, Event<REWARD_AD_STATE>::Handler onChange) = 0;
    virtual void RemoveEventChangeRewardState(REWARD_AD_TYPE type, Subscription& subscription) = 0;
};
