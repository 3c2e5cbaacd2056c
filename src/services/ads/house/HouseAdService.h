#pragma once

#include "engine/scene/Component.h"
#include "services/ads/mediation/IMediationService.h"

class HouseAdCard;
class HouseTip;

/// Advertisements without a network: cards that show the game's own tips. A full-screen card sends the game to the
/// background and back, as an advertisement on a phone does.
class HouseAdService : public Component, public IMediationService {
    COMPONENT(HouseAdService, Component)

public:
    enum class Fault { None, NeverStarts, NoFill, ShowFails };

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

    bool IsBannerUp() const;
    /// The full-screen card that is up, or nothing.
    HouseAdCard* Card() const { return m_card; }
    /// Does to that card what the back key would.
    void Dismiss();

private:
    bool HasFill() const { return m_fault != Fault::NoFill; }
    AdReport LoadReport() const;
    void ReportAvailability();
    int NextTip();
    bool OpenCard(bool isRewarded);

    Fault m_fault = Fault::None;
    std::string m_appKey;
    bool m_hasInterstitial = false;
    int m_tipsShown = 0;
    Ref<HouseTip> m_banner;
    Ref<HouseAdCard> m_card;
};
