/*
 * Keeps track of balls, advertisement rewards, the removal of advertisements and bought products.
 * A ball goes from CLOSE to OPEN, when it is for sale, and to GET, when it is owned; one without a
 * price skips the middle state. CheckOpenBall moves the balls along from Init, after a first level
 * clear and after a ball package purchase. PurchaseComplete pays a product's contents and leaves
 * its special effect to GrantRole.
 */
#include "data/controllers/ShopController.h"

#include <utility>

#include "data/controllers/AchievementController.h"
#include "data/controllers/AdsAllowance.h"
#include "data/controllers/ItemController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "data/views/LevelData.h"
#include "engine/core/Log.h"
#include "services/ads/AdManager.h"

namespace Controller::Shop {

namespace {

using Data::Ball::ballDatas;

AdsAllowance ShopAds() {
    return {Data::User::shopAdsRewardCount, Data::User::Local().shopAdsRewardTime};
}

// A separate count and rest time, so that the popup's rewards do not use up the shop's.
AdsAllowance PopupAds() {
    return {Data::User::shopPopupAdsRewardCount, Data::User::Local().shopPopupAdsRewardTime};
}

void GrantAllBalls() {
    bool hasChanged = false;
    for (const BallData& ball : ballDatas) {
        // The exchange stands on the right of |=, which does not short-circuit, so every ball is
        // set even after a change was found.
        hasChanged |= std::exchange(ball.saveData->state, BALL_STATE::GET) != BALL_STATE::GET;
    }
    if (hasChanged) m_eventChangeNewBallAlert.Raise();
}

void UnlockBall(BallData& ball) {
    ball.saveData->state = ball.price == 0 ? BALL_STATE::GET : BALL_STATE::OPEN;
    ball.isNewOpenBall = true;
    Data::Ball::isNewOpenBall = true;
    // Balls available from level 0 were not earned by a clear, so they are left out of the list of
    // newly opened ones.
    if (ball.openLevel > 0) {
        Data::Ball::isEnableOpenBall = true;
        Data::Ball::listOpenBalls.push_back(ball.index);
    }
    m_eventChangeNewBallAlert.Raise();
}

void GrantRole(INAPP_TYPE role) {
    switch (role) {
        case INAPP_TYPE::PARADE_GOLD:
            if (const ParadeData* step = Data::Parade::GetInappParadeData()) Parade::GetReward(*step);
            break;
        case INAPP_TYPE::PACKAGE_BALL: CheckOpenBall(); break;
        case INAPP_TYPE::REMOVE_ADS:
            // Set first, because CheckBuyRemoveAds passes this flag on to the advertisements.
            Data::User::Local().isRemoveAds = true;
            CheckBuyRemoveAds();
            break;
        default: break;
    }
}

}  // namespace

void Init() {
    CheckAdsRewardTime();
    CheckPopupAdsRewardTime();
    // Runs before CheckGetAndSelect, which may need a ball that has just become owned.
    CheckOpenBall();
    CheckGetAndSelect();
}

void SetNewDate() {
    m_eventChangeSubscribed.Raise();
}

void CheckOpenBall() {
    if (Data::Shop::IsOwned(INAPP_TYPE::PACKAGE_BALL)) return GrantAllBalls();

    const int clearedLevel = Data::Level::GetLastClearLevel();
    for (BallData& ball : ballDatas) {
        BALL_STATE& state = ball.saveData->state;
        // Covers a ball that was put on sale earlier and has no price now.
        if (state == BALL_STATE::OPEN && ball.price == 0) state = BALL_STATE::GET;
        if (state == BALL_STATE::CLOSE && ball.openLevel <= clearedLevel) UnlockBall(ball);
    }
}

void CheckGetAndSelect() {
    const BallData* selected = Data::Ball::GetSelectBall();
    for (const BallData& ball : ballDatas) {
        // Without a selection the first owned ball is chosen. The next line leaves at most one
        // ball marked; with none owned, none is.
        if (!selected && ball.saveData->state == BALL_STATE::GET) selected = &ball;
        ball.saveData->isSelect = &ball == selected;
    }
}

void SelectBall(int index) {
    // An index that no ball has leaves nothing selected.
    for (const BallData& ball : ballDatas) ball.saveData->isSelect = ball.index == index;
    m_eventChangeBall.Raise();
}

// Takes no payment itself; it only turns a ball that is for sale into an owned one. The event is
// raised even if nothing changed.
void BuyBall(int index) {
    BallData* ball = Data::Ball::GetBallData(index);
    if (ball && ball->saveData->state == BALL_STATE::OPEN) {
        ball->isNewOpenBall = false;
        ball->saveData->state = BALL_STATE::GET;
    }
    m_eventChangeNewBallAlert.Raise();
}

void ShowNewOpenBall() {
    for (BallData& ball : ballDatas) ball.isNewOpenBall = false;
    Data::Ball::isNewOpenBall = false;
    m_eventChangeNewBallAlert.Raise();
}

void CheckAdsRewardTime() {
    if (ShopAds().Refill()) m_eventChangeShopAdsRewardCount.Raise();
}

void ShowAdsReward() {
    if (ShopAds().Use()) m_eventChangeShopAdsRewardCount.Raise();
}

void CheckPopupAdsRewardTime() {
    PopupAds().Refill();
}

void ShowPopupAdsReward() {
    PopupAds().Use();
}

void CheckBuyRemoveAds() {
    // Either a purchase or enough cleared levels will do, which is why this runs again after each
    // of them.
    const bool isEarned = Data::Level::GetLastClearLevel() >= ConstData::removeAdsLevel;
    AdManager::Instance().SetRemoveAds(Data::User::Local().isRemoveAds || isEarned);
}

void PurchaseComplete(std::string_view id) {
    const InappData* product = Data::Shop::GetInappData(id);
    if (!product) return Log::Error("Table/inapp has no product \"{}\"", id);

    // The purchase is recorded before GrantRole, where CheckOpenBall asks whether the ball package
    // is owned.
    ++product->saveData->buyCount;
    Achievement::AddAchievement(ACHIEVEMENT_TYPE::INAPP_PURCHASE);
    User::AddCoin(product->coin);
    User::AddCash(product->cash);
    for (const InappRewardItemData& item : product->itemRewards) Item::AddItem(item.type, item.count);
    GrantRole(product->type);
    // Raised last, when the contents and the special effect have been granted.
    m_eventPurchaseComplete.Raise();
}

}  // namespace Controller::Shop
