/*
 * Runs the banner as a loop of load and retry. Init subscribes and starts the first load, then the
 * service's reports move the state through ChangeState. m_isShowBanner keeps the last wish of Show
 * or Hide across loads.
 */
#include "services/ads/mediation/MediationBanner.h"

#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

void MediationBanner::Init(WaitForAction waitForAction) {
    m_waitForAction = std::move(waitForAction);
    // Subscribes before Load, so that no report of that load is missed.
    ListenToService();
    m_isShowBanner = false;
    SetLog();
    Load();
}

void MediationBanner::Show() {
    m_isShowBanner = true;
    m_service.DisplayBanner();
}

void MediationBanner::Hide() {
    m_isShowBanner = false;
    m_service.HideBanner();
}

void MediationBanner::Load() {
    ChangeState(BANNER_STATE::LOADING);
    m_service.LoadBanner();
}

void MediationBanner::ChangeState(BANNER_STATE state) {
    m_state = state;
    // Each failure schedules one new Load, with no limit on the number of tries.
    if (state == BANNER_STATE::LOAD_FAIL) m_waitForAction(AdManager::m_retryTime, [this] { Load(); });
}

void MediationBanner::OnReport(const AdReport& report) {
    if (report.event == AdEvent::Ready) OnLoaded();
    if (report.event == AdEvent::LoadFailed) OnLoadFailed();
}

void MediationBanner::OnLoaded() {
    ChangeState(BANNER_STATE::LOAD_SUCCESS);
    // A banner that arrives while unwanted is hidden again through the service.
    if (!m_isShowBanner) Hide();
    AnalyticsManager::Instance().ShowAds();
}
