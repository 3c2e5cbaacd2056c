/*
 * Joins three state machines, one for each format, to a single `IMediationService`. Requests from
 * the owner go down to the format concerned, and its reports come back up through small forwarding
 * methods into `m_callbacks`. `Init` must run before the reports can reach anyone.
 */
#pragma once

#include "services/ads/mediation/MediationBanner.h"
#include "services/ads/mediation/MediationInterstitial.h"
#include "services/ads/mediation/MediationReward.h"

/// The advertisement back-end over a mediation service: starts it, then runs a state machine for each format.
class MediationAdsManager final : public IAdsManager {
public:
    // The service is held by reference and shared with the three formats, so it must outlive this
    // object.
    explicit MediationAdsManager(IMediationService& service)
        : m_service(service), m_banner(service), m_interstitial(service), m_reward(service) {}

    void Init(Callbacks callbacks) override;
    void Release() override {}
    void OnPause(bool isPause) override { m_service.OnApplicationPause(isPause); }

    // The type is ignored here and in the methods below: every type of a format shares one state
    // machine.
    void ShowBanner(BANNER_TYPE) override { m_banner.Show(); }
    void HideBanner(BANNER_TYPE) override { m_banner.Hide(); }
    BANNER_STATE GetBannerState(BANNER_TYPE) override { return m_banner.GetState(); }

    void ShowInterstitial(INTERSTITIAL_TYPE) override { m_interstitial.Show(); }
    INTERSTITIAL_STATE GetInterstitialState(INTERSTITIAL_TYPE) override { return m_interstitial.GetState(); }

    void ShowReward(REWARD_AD_TYPE) override { m_reward.Show(); }
    REWARD_AD_STATE GetRewardState(REWARD_AD_TYPE) override { return m_reward.GetState(); }
    Subscription AddEventChangeRewardState(REWARD_AD_TYPE, Event<REWARD_AD_STATE>::Handler onChange) override;
    void RemoveEventChangeRewardState(REWARD_AD_TYPE, Subscription& subscription) override;

private:
    void CallbackInit();
    void InitBanner();
    void InitInterstitial();
    void InitReward();

    // Lends the formats the owner's timer, so a waiting retry belongs to the owner and can be
    // stopped there.
    void CallbackWaitAction(float time, Action action) { Call(m_callbacks.waitForAction, time, std::move(action)); }
    void CallbackOpenInterstitial() { Call(m_callbacks.onOpenInterstitial); }
    void CallbackCloseInterstitial() { Call(m_callbacks.onCloseInterstitial); }
    void CallbackOnOpenReward() { Call(m_callbacks.onOpenReward); }
    void CallbackOnCloseReward() { Call(m_callbacks.onCloseReward); }
    void CallbackOnCompleteReward() { Call(m_callbacks.onCompleteReward); }
    static void ImpressionSuccessEvent(const ImpressionData* data);

    IMediationService& m_service;
    MediationBanner m_banner;
    MediationInterstitial m_interstitial;
    MediationReward m_reward;
    Callbacks m_callbacks;
    // Members are destroyed in reverse order, so the subscriptions go before the callbacks and the
    // formats that `CallbackInit` uses. Keep them last.
    Subscription m_impressionListener;
    Subscription m_startListener;
};
