#pragma once

#include "services/ads/mediation/MediationFormat.h"

/// Keeps an interstitial loaded: again after each one shown, and a while after each failure.
class MediationInterstitial final : public MediationFormat {
public:
    explicit MediationInterstitial(IMediationService& service)
        : MediationFormat(service, service.m_eventInterstitial, "Interstitial") {}

    void Init(Action onOpen, Action onClose, WaitForAction waitForAction);
    void Show() { m_service.ShowInterstitial(); }
    /// Starts a new load when the loaded one has expired.
    INTERSTITIAL_STATE GetState();

private:
    void Load();
    void ChangeState(INTERSTITIAL_STATE state);

    void OnReport(const AdReport& report) override;
    void OnLoaded() { ChangeState(INTERSTITIAL_STATE::LOAD_SUCCESS); }
    void OnLoadFailed() { ChangeState(INTERSTITIAL_STATE::LOAD_FAIL); }
    void OnOpen();
    void OnClose();
    /// The game goes on as after a close.
    void OnShowFailed() { OnClose(); }

    INTERSTITIAL_STATE m_state = INTERSTITIAL_STATE::NONE;
    Action m_onOpen;
    Action m_onClose;
    WaitForAction m_waitForAction;
};
