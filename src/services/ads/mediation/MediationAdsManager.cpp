/*
 * Starts the mediation service and, once it reports that it is running, sets up the banner,
 * interstitial and rewarded formats and tells the owner. Impressions go straight to analytics.
 */
#include "services/ads/mediation/MediationAdsManager.h"

#include "services/ads/AdsSetting.h"
#include "services/analytics/AnalyticsManager.h"

void MediationAdsManager::Init(Callbacks callbacks) {
    m_callbacks = std::move(callbacks);
    // Both subscriptions come before `StartService`, because the service may report from inside
    // that call and an early start would otherwise be missed.
    m_impressionListener = m_service.m_eventImpression.Subscribe(ImpressionSuccessEvent);
    m_startListener = m_service.m_eventStarted.Subscribe([this] { CallbackInit(); });
    m_service.StartService(AdsSetting::Load().appKey);
}

Subscription MediationAdsManager::AddEventChangeRewardState(REWARD_AD_TYPE, Event<REWARD_AD_STATE>::Handler onChange) {
    return m_reward.AddChangeState(std::move(onChange));
}

void MediationAdsManager::RemoveEventChangeRewardState(REWARD_AD_TYPE, Subscription& subscription) {
    m_reward.RemoveChangeState(subscription);
}

void MediationAdsManager::CallbackInit() {
    if (AdsSetting::Load().IsEnableLog) m_service.ValidateIntegration();
    InitBanner();
    InitInterstitial();
    InitReward();
    // Comes last, since the owner begins to pass on requests as soon as it hears this.
    Call(m_callbacks.onInitComplete);
}

void MediationAdsManager::InitBanner() {
    m_banner.Init(std::bind_front(&MediationAdsManager::CallbackWaitAction, this));
}

void MediationAdsManager::InitInterstitial() {
    m_interstitial.Init([this] { CallbackOpenInterstitial(); }, [this] { CallbackCloseInterstitial(); },
                        std::bind_front(&MediationAdsManager::CallbackWaitAction, this));
}

// Takes no wait callback, unlike the other two formats: the service keeps a rewarded advertisement
// loaded by itself.
void MediationAdsManager::InitReward() {
    m_reward.Init([this] { CallbackOnOpenReward(); }, [this] { CallbackOnCloseReward(); },
                  [this] { CallbackOnCompleteReward(); });
}

void MediationAdsManager::ImpressionSuccessEvent(const ImpressionData* data) {
    AnalyticsManager::Instance().ImpressionSuccessEvent(data);
}
