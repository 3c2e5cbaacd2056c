#pragma once

/// The game's fixed numbers and its links.
namespace ConstData {

inline constexpr int levelCount = 1000;
inline constexpr int baseBallCount = 50;

// A brick's picture, its collider and its cell, in world units.
inline constexpr float brickImgSize = 0.63f;
inline constexpr float brickAreaSize = 0.64f;
inline constexpr float blockGap = 0.65f;

inline constexpr float twoStarScoreRate = 5;
inline constexpr float threeStarScoreRate = 10;
inline constexpr int splashEnergyMaxCount = 5;

// In hundredths of a world unit.
inline constexpr float ballSmallRadius = 10;
inline constexpr float ballMediumRadius = 11;
inline constexpr float ballLargeRadius = 12;

// What advertisements pay, and the level whose clear ends them.
inline constexpr int adsGemCount = 50;
inline constexpr int adsIngameGemCount = 50;
inline constexpr int wingAdsCash = 77;
inline constexpr int removeAdsLevel = 9999;

// The free and the premium reward of a pass step.
inline constexpr int passCoinFree = 10;
inline constexpr int passCoinPay = 30;
inline constexpr int passCachFree = 20;
inline constexpr int passCachPay = 60;

// What a spy's card costs, and what one that does not win gives back.
inline constexpr int openCardCoin = 30;
inline constexpr int openCardFailCoin = 5;

inline constexpr int mysteryLevelClearCoinCount = 10;
inline constexpr int mysteryMaxCoinCount = 50;
inline constexpr int itemPackagePrice = 1000;

// The game's page and the maker's page in each store, and the link that players share.
inline constexpr const char* storeLinkAndroid = "https://thornvale.example/carom-caper/android";
inline constexpr const char* storeLinkIos = "https://thornvale.example/carom-caper/ios";
inline constexpr const char* makerLinkAndroid = "https://thornvale.example/games/android";
inline constexpr const char* makerLinkIos = "https://thornvale.example/games/ios";
inline constexpr const char* storeShortLink = "https://thornvale.example/caper";

}  // namespace ConstData
