#pragma once

#include <vector>

#include "services/analytics/IAnalytics.h"

/// Hands every player event to the four analytics back-ends. Before `Init` an event reaches none of them, and a
/// developer's build only logs it.
class AnalyticsManager final : public IAnalytics {
public:
    static AnalyticsManager& Instance();

    /// Starts all back-ends but the mobile one, which waits for `MobileAnalyticsStarter`, and reports a first run.
    void Init() override;
    void InitMobileAnalytics();

    void FirstOpen() override;
    void DailyBonus(int day) override;
    void PlaceComplete(int place) override;
    void ShowAds() override;
    void ShowRewardAds5Times() override;
    void ShowRewardAds10Times() override;
    void ShowInterstitialAds10Times() override;
    void ShowInterstitialAds20Times() override;
    void GetMysteryBox() override;
    void DailyFree(int index) override;
    void Parade(int index) override;
    void GetSpy(const SpyData& spy) override;
    void StageClear(int level) override;
    void ShowAdsAddBall() override;
    void BuyItem(ITEM_TYPE item, bool isAds) override;
    void BuyPackageItem() override;
    void Continue(bool isAds) override;
    void Retry() override;
    void ImpressionSuccessEvent(const ImpressionData* data) override;
    void GetItem(ITEM_TYPE type, int itemCount) override;
    void UseItem(ITEM_TYPE type, int itemCount) override;
    void StageStart(int level) override;
    void StageComplete(int level) override;
    void StageFail(int level) override;

private:
    template <class... Parameters, class... Arguments>
    void FanOut(const char* name, void (IAnalytics::*operation)(Parameters...), const Arguments&... arguments);

    std::vector<IAnalytics*> m_arrayAnalytics;
};
