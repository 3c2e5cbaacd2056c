/*
 * Checks how balls are unlocked, bought and selected, what a paid product grants and how an
 * advertisement offer rests. The fixture loads five balls that differ in the level and gems they
 * ask for, and States lists their saved states in table order. Clears and purchases change those
 * states and raise the alert event, which m_alerts counts.
 */
#include <gmock/gmock.h>

#include "data/controllers/ItemController.h"
#include "data/controllers/ShopController.h"
#include "engine/core/Calendar.h"
#include "support/GameDataTest.h"

using namespace Controller;
using enum BALL_STATE;
using testing::Each;
using testing::ElementsAre;

namespace {

class ShopRulesTest : public GameDataTest {
protected:
    ShopRulesTest() {
        // Ball 0 asks for nothing and is owned from the start, 1 asks only for gems, 2 only for a
        // level, 3 for both, and 4 for a later level.
        UseTable("ball", R"([{"index":0}, {"index":1,"require_gemstone":50}, {"index":2,"require_level":2},
                             {"index":3,"require_level":2,"require_gemstone":90}, {"index":4,"require_level":3}])");
        // Loading the table can raise alerts itself. They are dropped here so that the tests count
        // only their own.
        m_alerts.Take();
    }

    static std::vector<BALL_STATE> States() {
        std::vector<BALL_STATE> states;
        for (const BallData& ball : Data::Ball::ballDatas) states.push_back(ball.saveData->state);
        return states;
    }

    static void Grant(INAPP_TYPE type) { Shop::PurchaseComplete(Data::Shop::GetInappData(type)->id); }

    EventCounter m_alerts{Shop::m_eventChangeNewBallAlert};
};

}  // namespace

TEST_F(ShopRulesTest, ClearsUnlockBallsAndQueueThemForAnnouncement) {
    EXPECT_THAT(States(), ElementsAre(GET, OPEN, CLOSE, CLOSE, CLOSE));
    EXPECT_TRUE(Data::Ball::isNewOpenBall);
    EXPECT_FALSE(Data::Ball::isEnableOpenBall);

    WinLevel(1);
    WinLevel(2);
    // The clear of level 2 gives away ball 2, which has no price, but only puts ball 3 up for
    // sale. Both are queued.
    EXPECT_THAT(States(), ElementsAre(GET, OPEN, GET, OPEN, CLOSE));
    EXPECT_THAT(Data::Ball::listOpenBalls, ElementsAre(2, 3));
    EXPECT_TRUE(Data::Ball::isEnableOpenBall);
    EXPECT_EQ(m_alerts.Take(), 2);

    Shop::ShowNewOpenBall();
    EXPECT_FALSE(Data::Ball::isNewOpenBall || Data::Ball::GetBallData(3)->isNewOpenBall);
}

TEST_F(ShopRulesTest, OnlyAnUnlockedBallCanBeBought) {
    Shop::BuyBall(1);
    // Ball 3 still waits for level 2, so this purchase leaves it closed.
    Shop::BuyBall(3);
    EXPECT_THAT(States(), ElementsAre(GET, GET, CLOSE, CLOSE, CLOSE));
    EXPECT_EQ(m_alerts.Take(), 2);
}

TEST_F(ShopRulesTest, OfTwoSelectedBallsTheEarlierStays) {
    Shop::SelectBall(2);
    // Written straight into the save, because SelectBall would not leave two balls selected.
    // Loading has to settle it in favour of the lower index.
    Data::Ball::GetBallData(4)->saveData->isSelect = true;
    RestartGame();
    for (const BallData& ball : Data::Ball::ballDatas) EXPECT_EQ(ball.saveData->isSelect, ball.index == 2);
}

TEST_F(ShopRulesTest, TheBallPackageOwnsThemAllWithoutAnnouncements) {
    Grant(INAPP_TYPE::PACKAGE_BALL);
    // A further check must find nothing left to announce, as the package already owns every ball.
    Shop::CheckOpenBall();
    EXPECT_THAT(States(), Each(GET));
    EXPECT_TRUE(Data::Ball::listOpenBalls.empty());
    EXPECT_EQ(m_alerts.Take(), 1);
}

TEST_F(ShopRulesTest, AProductPaysAtOnceAndItsBoostersEndAtTheFirstEmptySlot) {
    WriteResource("Table/item.json", R"([{"index":0}, {"index":1}, {"index":2}])");
    WriteResource("Table/parade.json", R"([{"index":0,"type":"INAPP","reward":999}])");
    // The -1 in item2 ends the list, so the nine boosters in item3 are never granted.
    UseTable("inapp", R"([{"index":11,"id":"gold","coin":300,"cash":20,"item1":1,"item1Count":4,"item2":-1,
                           "item3":2,"item3Count":9}, {"index":7,"id":"quiet","item1":-1}])");
    Shop::PurchaseComplete("gold");
    // The purchase goes to the balance and not to prevCoin. It also completes the parade step of
    // type INAPP, whose 999 coins are not part of this sum.
    EXPECT_EQ(Player().coin, 300);
    EXPECT_EQ(Player().cash, 20);
    EXPECT_EQ(Player().prevCoin, 0);
    EXPECT_EQ(Player().paradeBuyIndex, 1);
    EXPECT_EQ(Data::Item::items[1].saveData->count, 4);
    EXPECT_EQ(Data::Item::items[2].saveData->count, 0);

    // An unknown id is logged and grants nothing.
    Shop::PurchaseComplete("nothing");
    EXPECT_TRUE(LoggedError("nothing"));
    EXPECT_FALSE(Data::User::Local().isRemoveAds);
    Shop::PurchaseComplete("quiet");
    EXPECT_TRUE(Data::User::Local().isRemoveAds);
}

TEST_F(ShopRulesTest, AnOfferRestsForAnHourAfterItsThirdRewardEvenOverARestart) {
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(Data::User::shopPopupAdsRewardCount, left);
        Shop::ShowPopupAdsReward();
    }
    RestartGame();
    EXPECT_EQ(Data::User::shopAdsRewardCount, 3) << "each offer has its own count";

    // The hour must be fully over: at 3600 seconds the offer still rests, and at 3601 all three
    // rewards are back.
    for (const auto& [seconds, left] : {std::pair{3600, 0}, {3601, 3}}) {
        Calendar::SetVirtualNow(m_options.now->AddSeconds(seconds));
        Shop::CheckPopupAdsRewardTime();
        EXPECT_EQ(Data::User::shopPopupAdsRewardCount, left);
    }
}
