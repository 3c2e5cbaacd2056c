/*
 * Drives the loaders of the features one after another and, on a full load, first puts the unsaved
 * globals back to their starting values. The views hold pointers into the saved records, which is
 * why replaced records call for a rebuild even when the tables are the same.
 */
#include "data/views/Data.h"

#include "data/views/AchievementData.h"
#include "data/views/BallData.h"
#include "data/views/BrickData.h"
#include "data/views/CashShopData.h"
#include "data/views/DailyBonusData.h"
#include "data/views/DailyFreeData.h"
#include "data/views/FreeItemData.h"
#include "data/views/IngameData.h"
#include "data/views/ItemData.h"
#include "data/views/LevelData.h"
#include "data/views/LuckyWheelData.h"
#include "data/views/MysteryData.h"
#include "data/views/ParadeData.h"
#include "data/views/PassData.h"
#include "data/views/PlaceData.h"
#include "data/views/PlayTimeData.h"
#include "data/views/RandomBoxData.h"
#include "data/views/SettingData.h"
#include "data/views/ShopData.h"
#include "data/views/SpyData.h"
#include "data/views/UserData.h"

namespace Data {

namespace {

// These globals outlive a load, so each is put back by hand. An unsaved global that is not listed
// here keeps its old value through LoadData.
void ResetUnsavedState() {
    Ball::isNewOpenBall = Ball::isEnableOpenBall = false;
    Ball::listOpenBalls.clear();
    DailyFree::currentReward = 0;
    DailyFree::enableAlert = LuckyWheel::enableAlert = Mystery::enableAlert = false;
    Parade::enableAlert = PlayTime::enableAlert = false;
    Ingame::Reset();
    Level::levelClearCount = 0;
    Spy::selectSpy = nullptr;
    User::playTime = 0;
    User::lobbyAdsRewardCount = User::shopAdsRewardCount = User::shopPopupAdsRewardCount = 0;
}

}  // namespace

void LoadData() {
    // The reset goes first, so that it cannot wipe anything a loader sets.
    ResetUnsavedState();
    RebuildViews();
}

// Ingame and Mystery have no loader, as neither keeps views of table rows.
void RebuildViews() {
    Achievement::LoadData();
    Ball::LoadData();
    Brick::LoadData();
    CashShop::LoadData();
    DailyBonus::LoadData();
    DailyFree::LoadData();
    FreeItem::LoadData();
    Item::LoadData();
    Level::LoadData();
    LuckyWheel::LoadData();
    Parade::LoadData();
    Pass::LoadData();
    Place::LoadData();
    PlayTime::LoadData();
    RandomBox::LoadData();
    Setting::LoadData();
    Shop::LoadData();
    Spy::LoadData();
    User::LoadData();
}

}  // namespace Data
