#pragma once

#include "services/ads/mediation/MediationFormat.h"

/// Loads the banner until it has one, and keeps it hidden unless the game wants it.
class MediationBanner final : public MediationFormat {
public:
    explicit MediationBanner(IMediationService& service) : MediationFormat(service, service.m_eventBanner, "Banner") {}

    void Init(WaitForAction waitForAction);
    void Show();
    void Hide();
    BANNER_STATE GetState() const { return m_state; }

private:
    void Load();
    void ChangeState(BANNER_STATE state);

    void OnReport(const AdReport& report) override;
    void OnLoaded();
    void OnLoadFailed() { ChangeState(BANNER_STATE::LOAD_FAIL); }

    BANNER_STATE m_state = BANNER_STATE::NONE;
    WaitForAction m_waitForAction;
    bool m_isShowBanner = false;
};
