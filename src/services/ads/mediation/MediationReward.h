/*
 * Gives the game two ways to follow a rewarded advertisement: a state with a change event, which
 * tells whether one can be shown, and callbacks for opening, closing and earning the reward. Init
 * must run before reports can arrive, and the state stays NONE until the first that changes it.
 */
#pragma once

#include "services/ads/mediation/MediationFormat.h"

/// Follows the service's rewarded advertisement, which the service loads by itself.
class MediationReward final : public MediationFormat {
public:
    explicit MediationReward(IMediationService& service)
        : MediationFormat(service, service.m_eventRewarded, "Rewarded") {}

    void Init(Action onOpen, Action onClose, Action onComplete);
    void Show() { m_service.ShowRewarded(); }
    REWARD_AD_STATE GetState() const { return m_state; }

    // The caller keeps the returned subscription and passes it to RemoveChangeState to stop
    // listening.
    Subscription AddChangeState(Event<REWARD_AD_STATE>::Handler onChange);
    void RemoveChangeState(Subscription& subscription) { subscription.Reset(); }

private:
    void ChangeState(REWARD_AD_STATE state);

    void OnReport(const AdReport& report) override;
    void CallbackLoaded() { ChangeState(REWARD_AD_STATE::LOAD_SUCCESS); }
    void CallbackLoadFail() { ChangeState(REWARD_AD_STATE::LOAD_FAIL); }
    void CallbackShowFailed() { ChangeState(REWARD_AD_STATE::LOAD_FAIL); }
    // Availability uses the same two states as loading, so LOAD_FAIL can also mean that nothing is
    // available now.
    void CallbackChangeReward(bool isAvailable) { isAvailable ? CallbackLoaded() : CallbackLoadFail(); }
    void CallbackOpen() { Call(m_onOpen); }
    void CallbackClose() { Call(m_onClose); }
    void CallbackRewarded();

    REWARD_AD_STATE m_state = REWARD_AD_STATE::NONE;
    Action m_onOpen;
    Action m_onClose;
    Action m_onComplete;
    Event<REWARD_AD_STATE> m_eventChangeState;
};
