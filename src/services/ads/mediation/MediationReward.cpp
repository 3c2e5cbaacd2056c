/*
 * Translates the service's reports into a state and the game's callbacks. There is no load or
 * retry here: the state moves only when a report comes, and each move is raised to the
 * subscribers.
 */
#include "services/ads/mediation/MediationReward.h"

#include "data/controllers/UserController.h"

void MediationReward::Init(Action onOpen, Action onClose, Action onComplete) {
    m_onOpen = std::move(onOpen);
    m_onClose = std::move(onClose);
    m_onComplete = std::move(onComplete);
    ListenToService();
    SetLog();
}

Subscription MediationReward::AddChangeState(Event<REWARD_AD_STATE>::Handler onChange) {
    return m_eventChangeState.Subscribe(std::move(onChange));
}

void MediationReward::ChangeState(REWARD_AD_STATE state) {
    // Stored before the event is raised, so a handler that calls GetState sees the new state. A
    // repeated state is raised again.
    m_state = state;
    m_eventChangeState.Raise(state);
}

void MediationReward::OnReport(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Ready: return CallbackLoaded();
        case AdEvent::LoadFailed: return CallbackLoadFail();
        case AdEvent::ShowFailed: return CallbackShowFailed();
        case AdEvent::AvailabilityChanged: return CallbackChangeReward(report.isAvailable);
        case AdEvent::Opened: return CallbackOpen();
        case AdEvent::Closed: return CallbackClose();
        case AdEvent::Rewarded: return CallbackRewarded();
        default: return;
    }
}

void MediationReward::CallbackRewarded() {
    // The false marks a rewarded advertisement, where MediationInterstitial passes true. It counts
    // on the reward, not on opening.
    Controller::User::AddShowAdsCount(false);
    Call(m_onComplete);
}
