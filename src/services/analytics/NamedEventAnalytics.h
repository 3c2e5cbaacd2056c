/*
 * Turns the game's calls into event names and hands each name to `Send`, which a derived service
 * implements for its own back-end. Fixed names stand inline, while names that depend on an
 * argument come from the static functions, which can be called without a service object.
 */
#pragma once

#include <string>
#include <vector>

#include "services/analytics/IAnalytics.h"

/// The event table that the mobile analytics and attribution services share. Dashboards expect these very names.
class NamedEventAnalytics : public IAnalytics {
public:
    void DailyBonus(int day) override;
    void PlaceComplete(int place) override;
    void ShowAds() override { Send("af_ad_view"); }
    // Nothing here counts views: the caller must notice the 5th or 10th and call once.
    void ShowRewardAds5Times() override { Send("ad_reward05"); }
    void ShowRewardAds10Times() override { Send("ad_reward10"); }
    void ShowInterstitialAds10Times() override { Send("ad_view10"); }
    void ShowInterstitialAds20Times() override { Send("ad_view20"); }
    void GetMysteryBox() override { Send("Mystery_case"); }
    void DailyFree(int index) override { Send(GetDailyFreeName(index)); }
    void Parade(int index) override { Send(GetParadeName(index)); }
    void GetSpy(const SpyData& spy) override;
    void StageClear(int level) override;
    void ShowAdsAddBall() override { Send("ball_add_50"); }
    void BuyItem(ITEM_TYPE item, bool isAds) override { Send(GetAddItemEventName(item, isAds)); }
    void BuyPackageItem() override { Send("item_pack_1500g"); }
    void Continue(bool isAds) override { Send(isAds ? "continue_ads" : "continue_gold"); }
    void Retry() override { Send("retry"); }

    static std::vector<std::string> GetDailyBonusNames(int day);
    static std::string GetDailyFreeName(int index);
    /// These two are empty for an unknown step or booster.
    static std::string GetParadeName(int index);
    static std::string GetAddItemEventName(ITEM_TYPE item, bool isAds);
    static bool IsSendEventClearLevel(int level);

protected:
    // The single step that differs between services. `Parade` and `BuyItem` pass their looked-up
    // name on unchecked, so an implementation can be given an empty one.
    virtual void Send(const std::string& name) = 0;
};
