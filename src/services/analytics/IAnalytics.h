#pragma once

enum class ITEM_TYPE;
struct ImpressionData;
struct SpyData;

/// The player events that the game reports. A back-end ignores those it does not override.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Init() {}
    virtual void FirstOpen() {}
    /// Days, places, gifts and parade steps count from 1.
    virtual void DailyBonus(int /*day*/) {}
    virtual void PlaceComplete(int /*place*/) {}
    virtual void ShowAds() {}
    virtual void ShowRewardAds5Times() {}
    virtual void ShowRewardAds10Times() {}
    virtual void ShowInterstitialAds10Times() {}
    virtual void ShowInterstitialAds20Times() {}
    virtual void GetMysteryBox() {}
    virtual void DailyFree(int /*index*/) {}
    virtual void Parade(int /*index*/) {}
    virtual void GetSpy(const SpyData& /*spy*/) {}
    /// A level's first clear.
    virtual void StageClear(int /*level*/) {}
    virtual void ShowAdsAddBall() {}
    virtual void BuyItem(ITEM_TYPE /*item*/, bool /*isAds*/) {}
    virtual void BuyPackageItem() {}
    virtual void Continue(bool /*isAds*/) {}
    virtual void Retry() {}
    /// The data may be absent.
    virtual void ImpressionSuccessEvent(const ImpressionData* /*data*/) {}
    virtual void GetItem(ITEM_TYPE /*type*/, int /*count*/) {}
    virtual void UseItem(ITEM_TYPE /*type*/, int /*count*/) {}
    virtual void StageStart(int /*level*/) {}
    virtual void StageComplete(int /*level*/) {}
    virtual void StageFail(int /*level*/) {}
};
