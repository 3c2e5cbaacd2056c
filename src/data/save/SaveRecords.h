#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/enums/LanguageType.h"
#include "data/enums/ProgressEnums.h"
#include "engine/core/DateTime.h"

// The records of the player's progress. Saves and cloud payloads hold the names of these types and of their fields, in
// the order listed, so none may be renamed. A field that a stored record lacks keeps the value given here.

/// How often an achievement was claimed and how often its action happened; for a daily one, today.
struct SaveAchievement {
    int index = 0;
    int rewardCount = 0;
    int achievementCount = 0;
};
BOOST_DESCRIBE_STRUCT(SaveAchievement, (), (index, rewardCount, achievementCount))

/// Whether a ball is owned, and whether it is the one in use.
struct SaveBall {
    int index = 0;
    BALL_STATE state = BALL_STATE::CLOSE;
    bool isSelect = false;
};
BOOST_DESCRIBE_STRUCT(SaveBall, (), (index, state, isSelect))

/// The piggy bank, which saves carry but no screen offers.
struct SaveCoinPig {
    int index = 0;
    int coin = 0;
    DateTime deleteTime;
    bool isEnableShowFullPopup = false;
};
BOOST_DESCRIBE_STRUCT(SaveCoinPig, (), (index, coin, deleteTime, isEnableShowFullPopup))

/// A day of the daily bonus. A new week is all taken, so that the next new day opens its first day.
struct SaveDailyBonus {
    int index = 0;
    REWARD_STATE state = REWARD_STATE::COMPLETE;
};
BOOST_DESCRIBE_STRUCT(SaveDailyBonus, (), (index, state))

/// How many of today's gifts are taken.
struct SaveDailyFree {
    int rewardCount = 0;
};
BOOST_DESCRIBE_STRUCT(SaveDailyFree, (), (rewardCount))

/// A goal of a star-collecting event.
struct SaveEvent {
    int index = 0;
    REWARD_STATE state = REWARD_STATE::WAIT;
};
BOOST_DESCRIBE_STRUCT(SaveEvent, (), (index, state))

/// An event's extra for a product.
struct SaveEventReward {
    int index = 0;
    REWARD_STATE state = REWARD_STATE::WAIT;
};
BOOST_DESCRIBE_STRUCT(SaveEventReward, (), (index, state))

/// How often a product was granted.
struct SaveInapp {
    std::string id;
    int buyCount = 0;
};
BOOST_DESCRIBE_STRUCT(SaveInapp, (), (id, buyCount))

/// The stock of a booster, and those granted but not yet added to it.
struct SaveItem {
    int index = 0;
    int count = 0;
    int prevAddCount = 0;
};
BOOST_DESCRIBE_STRUCT(SaveItem, (), (index, count, prevAddCount))

/// How far the player is with a level, and their best stars in it.
struct SaveLevel {
    int level = 0;
    int star = 0;
    LOCK_STATE state = LOCK_STATE::CLOSE;
    bool enableAdsSplash = false;
    bool isSendStartLog = false;
};
BOOST_DESCRIBE_STRUCT(SaveLevel, (), (level, star, state, enableAdsSplash, isSendStartLog))

/// Which rewards of a pass step are taken.
struct SavePass {
    int index = 0;
    bool getPremium = false;
    bool getFree = false;
};
BOOST_DESCRIBE_STRUCT(SavePass, (), (index, getPremium, getFree))

/// Whether a place is locked, being decorated or finished.
struct SavePlace {
    int index = 0;
    LOCK_STATE state = LOCK_STATE::CLOSE;
};
BOOST_DESCRIBE_STRUCT(SavePlace, (), (index, state))

/// Whether a decoration is hidden, for sale or bought.
struct SavePlaceItem {
    int place = 0;
    int index = 0;
    LOCK_STATE state = LOCK_STATE::CLOSE;
};
BOOST_DESCRIBE_STRUCT(SavePlaceItem, (), (place, index, state))

/// A play-time reward of the current cycle.
struct SavePlayTime {
    int index = 0;
    REWARD_STATE state = REWARD_STATE::WAIT;
};
BOOST_DESCRIBE_STRUCT(SavePlayTime, (), (index, state))

/// The settings, which stay on the device.
struct SaveSetting {
    /// The device's language if the game speaks it, else English.
    static LANGUAGE_TYPE DefaultLanguage();

    bool EnableBGM = true;
    bool EnableSFX = true;
    LANGUAGE_TYPE language = DefaultLanguage();
};
BOOST_DESCRIBE_STRUCT(SaveSetting, (), (EnableBGM, EnableSFX, language))

/// Whether a spy is owned, and which of its cards are opened.
struct SaveSpy {
    static constexpr int kCardCount = 9;

    int index = 0;
    REWARD_STATE state = REWARD_STATE::WAIT;
    std::array<bool, kCardCount> arrayCard{};
};
BOOST_DESCRIBE_STRUCT(SaveSpy, (), (index, state, arrayCard))

/// The purse and the counters that follow the player to another device. A `prev` amount is granted but not yet added.
struct SaveUserData {
    int coin = 0;
    int prevCoin = 0;
    int cash = 0;
    int prevCash = 0;
    int clearLevel = 0;
    int rewardClearLevel = 0;
    int additiveBall = 0;
    int eventStarCount = 0;
    DateTime refreshPurchaseRewardTime;
    std::optional<std::vector<int>> listPurchaseRewardBuyIndex;
    bool isEnableLuckyWheelFree = false;
    bool isEnableLuckyWheelAds = false;
    int paradeBuyIndex = 0;
    int mysteryCoin = 0;
    int spyIndex = 0;
    int showRewardAdsCount = 0;
    int showInterstitilAdsCount = 0;
};
BOOST_DESCRIBE_STRUCT(SaveUserData, (),
                      (coin, prevCoin, cash, prevCash, clearLevel, rewardClearLevel, additiveBall, eventStarCount,
                       refreshPurchaseRewardTime, listPurchaseRewardBuyIndex, isEnableLuckyWheelFree,
                       isEnableLuckyWheelAds, paradeBuyIndex, mysteryCoin, spyIndex, showRewardAdsCount,
                       showInterstitilAdsCount))

/// The timers and one-time notices, which stay on the device.
struct SaveLocalUserData {
    DateTime lastLoginDate;
    DateTime lobbyAdsRewardTime;
    DateTime shopAdsRewardTime;
    DateTime shopPopupAdsRewardTime;
    DateTime ingameItemShopAdsTime;
    bool isRemoveAds = false;
    bool isShowChangeBricks = false;
    bool isShowReviewPopup = false;
    bool isShowSplashTutorial = false;
    bool isFirstPlay = true;
};
BOOST_DESCRIBE_STRUCT(SaveLocalUserData, (),
                      (lastLoginDate, lobbyAdsRewardTime, shopAdsRewardTime, shopPopupAdsRewardTime,
                       ingameItemShopAdsTime, isRemoveAds, isShowChangeBricks, isShowReviewPopup, isShowSplashTutorial,
                       isFirstPlay))
