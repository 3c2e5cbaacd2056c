/*
 * Keeps a cycle going: load, wait for the service's report, show, and load again on close. Init
 * must come first, since the callbacks and the retry timer it stores are used by the report
 * handlers.
 */
#include "services/ads/mediation/MediationInterstitial.h"

#include "data/controllers/UserController.h"
#include "services/ads/AdManager.h"

void MediationInterstitial::Init(Action onOpen, Action onClose, WaitForAction waitForAction) {
    m_onOpen = std::move(onOpen);
    m_onClose = std::move(onClose);
    m_waitForAction = std::move(waitForAction);
    ListenToService();
    SetLog();
    Load();
}

INTERSTITIAL_STATE MediationInterstitial::GetState() {
    // A stale success becomes a new load here, so the caller is not told that an expired
    // advertisement can be shown.
    if (m_state == INTERSTITIAL_STATE::LOAD_SUCCESS && !m_service.IsInterstitialReady()) Load();
    return m_state;
}

void MediationInterstitial::Load() {
    // Retry, close and GetState can all ask for a load, and this keeps them from starting a second
    // one.
    if (m_state == INTERSTITIAL_STATE::LOADING) return;
    ChangeState(INTERSTITIAL_STATE::LOADING);
    m_service.LoadInterstitial();
}

void MediationInterstitial::ChangeState(INTERSTITIAL_STATE state) {
    m_state = state;
    if (state == INTERSTITIAL_STATE::LOAD_FAIL) m_waitForAction(AdManager::m_retryTime, [this] { Load(); });
}

void MediationInterstitial::OnReport(const AdReport& report) {
    switch (report.event) {
        case AdEvent::Ready: return OnLoaded();
        case AdEvent::LoadFailed: return OnLoadFailed();
        case AdEvent::Opened: return OnOpen();
        case AdEvent::Closed: return OnClose();
        case AdEvent::ShowFailed: return OnShowFailed();
        default: return;
    }
}

void MediationInterstitial::OnOpen() {
    Controller::User::AddShowAdsCount(true);
    Call(m_onOpen);
}

void MediationInterstitial::OnClose() {
    // Loads first, so a callback that asks GetState does not take the advertisement just closed
    // for a loaded one.
    Load();
    Call(m_onClose);
}
