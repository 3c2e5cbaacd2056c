#pragma once

#include "engine/scene/Component.h"
#include "services/ads/mediation/IMediationService.h"

/// Advertisements without a network: cards that show the game's own tips, on real time. A full-screen card sends the
/// game to the background and back, as an advertisement on a phone does.
class HouseAdService : public Component, public IMediationService {
    COMPONENT(HouseAdService, Component)

public:
    enum class Fault { None, NeverStarts, NoFill, ShowFails };

    static constexpr float kRewardSeconds = 3;
    static constexpr float kInterstitialSeconds = 1;

    static HouseAdService& Instance();
    void SetFault(Fault fault);

    void StartService(const std::string& appKey) override;
    void ValidateIntegration() override;
    void OnApplicationPause(bool) override {}

    void LoadBanner() override;
    void DisplayBanner() override;
    void HideBanner() override;

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return m_hasInterstitial && HasFill(); }
    void ShowInterstitial() override;

    void ShowRewarded() override;

    bool IsBannerUp() const { return m_isBannerUp; }
    bool IsCardUp() const { return m_format != Format::None; }
    /// Until the card that is up has been watched to its end.
    float SecondsLeft() const { return m_secondsLeft; }
    /// What the card's button and the back key do. A rewarded card closes at any time and pays if it was watched;
    /// an interstitial stays until it was.
    void Dismiss();

private:
    enum class Format { None, Interstitial, Rewarded };

    void OnFrame() override;

    bool HasFill() const { return m_fault != Fault::NoFill; }
    AdReport LoadReport() const;
    void ReportAvailability();
    void ReportImpression(const std::string& unit);
    Event<const AdReport&>& ReportsOf(Format format);
    bool OpenCard(Format format, float seconds);

    Fault m_fault = Fault::None;
    std::string m_appKey;
    bool m_hasInterstitial = false;
    bool m_isBannerUp = false;
    Format m_format = Format::None;
    float m_secondsLeft = 0;
};
