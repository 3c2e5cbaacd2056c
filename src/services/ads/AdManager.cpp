/*
 * Stands between the game and an `IAdsManager` back-end built over the `HouseAdService` singleton.
 * `Init` has to come first: until the back-end reports that it has started, `m_isInit` is false,
 * the states read NONE and show requests go no further than this class. A show request stores the
 * game's callbacks in members. The back-end's open, close and reward reports copy them from there
 * into `m_queueCallbacks`, which a routine empties later.
 */
#include "services/ads/AdManager.h"

#include "data/controllers/UserController.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Singleton.h"
#include "services/ads/house/HouseAdService.h"
#include "services/ads/mediation/MediationAdsManager.h"

REGISTER_COMPONENT(AdManager);

namespace {
constexpr double kLongPauseSeconds = 10;
}

AdManager& AdManager::Instance() {
    return Singleton<AdManager>();
}

void AdManager::OnCreate() {
    ListenAlways(Application::m_eventPause, [this] { OnPause(true); });
    ListenAlways(Application::m_eventResume, [this] { OnPause(false); });
}

// The platform can pause the game before `Init` has made a back-end, hence the null check.
void AdManager::OnPause(bool isPause) {
    if (m_adsManager) m_adsManager->OnPause(isPause);
}

void AdManager::Init() {
    // A second `Init` has to close the gate again, so that nothing is asked of the new back-end
    // before it has started.
    m_isInit = false;
    // The retries still waiting belong to the back-end that is being replaced.
    StopRoutines();
    m_adsManager = std::make_unique<MediationAdsManager>(HouseAdService::Instance());
    // Subscribed before the back-end is started, so that a state change during the start is
    // relayed too. Listeners hang on this manager's own event and so are not tied to one back-end.
    m_rewardStateRelay = m_adsManager->AddEventChangeRewardState(
        REWARD_AD_TYPE::NORMAL, [this](REWARD_AD_STATE state) { m_eventChangeRewardState.Raise(state); });
    m_adsManager->Init({.waitForAction = Callback(&AdManager::CallbackWaitAction),
                        .onInitComplete = Callback(&AdManager::CallbackInitComplete),
                        .onOpenInterstitial = Callback(&AdManager::CallbackInterstitialOpen),
                        .onCloseInterstitial = Callback(&AdManager::CallbackInterstitialClose),
                        .onOpenReward = Callback(&AdManager::CallbackRewardOpen),
                        .onCloseReward = Callback(&AdManager::CallbackRewardClose),
                        .onCompleteReward = Callback(&AdManager::CallbackRewardComplete)});
    m_donShowPauseAds = true;
}

// Passing false does not bring a hidden banner back; that takes another `ShowBanner`.
void AdManager::SetRemoveAds(bool isRemoveAds) {
    m_isEnableRemoveAds = isRemoveAds;
    if (isRemoveAds) HideBanner(BANNER_TYPE::NORMAL);
}

void AdManager::ShowBanner(BANNER_TYPE type) {
    // Before the start the state is NONE, so this test also keeps `m_adsManager` from being used
    // while it is null.
    if (!m_isEnableRemoveAds && GetBannerState(type) == BANNER_STATE::LOAD_SUCCESS) m_adsManager->ShowBanner(type);
}

void AdManager::HideBanner(BANNER_TYPE type) {
    if (m_isInit) m_adsManager->HideBanner(type);
}

BANNER_STATE AdManager::GetBannerState(BANNER_TYPE type) {
    return m_isInit ? m_adsManager->GetBannerState(type) : BANNER_STATE::NONE;
}

void AdManager::ShowInterstitial(INTERSTITIAL_TYPE type, Action onOpen, Action onClose) {
    if (m_isInit && !m_isEnableRemoveAds) {
        // With the flag clear, the next `ShowPauseInterstitial` shows nothing and just sets it
        // again. When that method is itself the caller, it sets the flag again as soon as this
        // returns.
        m_donShowPauseAds = false;
        if (GetInsterstitialState(type) == INTERSTITIAL_STATE::LOAD_SUCCESS) {
            m_actionInterstitialOpen = std::move(onOpen);
            m_actionInterstitialClose = std::move(onClose);
            return m_adsManager->ShowInterstitial(type);
        }
    }
    Call(onOpen);
    Call(onClose);
}

INTERSTITIAL_STATE AdManager::GetInsterstitialState(INTERSTITIAL_TYPE type) {
    return m_isInit ? m_adsManager->GetInterstitialState(type) : INTERSTITIAL_STATE::NONE;
}

void AdManager::ShowPauseInterstitial() {
    if (!m_isInit) return;
    // The time since `SetPauseTime` must exceed the limit: 12 seconds away asks for an
    // interstitial, exactly 10 does not.
    if (m_donShowPauseAds && Time::RealNow() - m_pauseStartTime > kLongPauseSeconds) {
        ShowInterstitial(INTERSTITIAL_TYPE::NORMAL, nullptr, nullptr);
    }
    m_donShowPauseAds = true;
}

void AdManager::ShowReward(REWARD_AD_TYPE type, Action onOpen, Action onClose, Action onRewarded) {
    if (!m_isInit) return;
    m_actionRewardOpen = std::move(onOpen);
    m_actionRewardClose = std::move(onClose);
    m_actionRewardComplete = std::move(onRewarded);
    // A request that finds nothing loaded has still replaced the stored callbacks, and it ends by
    // running the new close action alone.
    if (GetRewardState(type) != REWARD_AD_STATE::LOAD_SUCCESS) return Call(m_actionRewardClose);
    m_donShowPauseAds = false;
    m_adsManager->ShowReward(type);
}

REWARD_AD_STATE AdManager::GetRewardState(REWARD_AD_TYPE type) {
    return m_isInit ? m_adsManager->GetRewardState(type) : REWARD_AD_STATE::NONE;
}

Subscription AdManager::AddEventChangeRewardState(REWARD_AD_TYPE, Event<REWARD_AD_STATE>::Handler onChange) {
    return m_eventChangeRewardState.Subscribe(std::move(onChange));
}

void AdManager::SetPauseTime() {
    m_pauseStartTime = Time::RealNow();
}

void AdManager::CallbackWaitAction(float waitTime, Action waitAction) {
    Start(WaitAction(waitTime, std::move(waitAction)));
}

// The pause takes effect within the report itself, while the game's action waits in the queue.
void AdManager::ReportFullScreen(bool isOpen, const Action& action) {
    Controller::User::SystemPause(isOpen);
    AddCallbackEvent(action);
}

// Each call starts a routine of its own. If two actions are queued in one frame, the first routine
// to wake runs both and the second finds the queue empty.
void AdManager::AddCallbackEvent(Action action) {
    m_queueCallbacks.push_back(std::move(action));
    Start(CallbackEvent());
}

Routine AdManager::CallbackEvent() {
    co_await NextFrame();
    while (!m_queueCallbacks.empty()) {
        // Taken off the queue before it runs, because the action may itself queue another, which
        // this loop then runs as well.
        Action action = std::move(m_queueCallbacks.front());
        m_queueCallbacks.pop_front();
        Call(std::move(action));
    }
}

// The parameters are taken by value: the routine outlives the call that started it and needs its
// own copies after the wait.
Routine AdManager::WaitAction(float waitTime, Action waitAction) {
    co_await Seconds(waitTime);
    Call(waitAction);
}
