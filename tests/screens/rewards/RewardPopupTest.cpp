/*
 * Checks how a reward reaches the player: an amount is first booked as pending, then moved to the
 * balance share by share while icons fly to the counter. FlyInTest runs its cases once for coins
 * and once for cash, with Balance and Pending picking the fields of the currency under test. Grant
 * books the amount and opens the popup, and the tests then interrupt the flight in different ways.
 * Throughout, the balance and the pending amount together must neither lose nor gain anything.
 */
#include <set>

#include "data/controllers/ItemController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Time.h"
#include "screens/rewards/UIPopupCoinEffect.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/ads/house/HouseAdService.h"
#include "shell/ui/UIGem.h"
#include "support/GameTest.h"

namespace {

class RewardPopupTest : public GameTest {
protected:
    /// Long enough for the popup to open, the icons to land and the buttons to appear.
    static constexpr double kLandingSeconds = 2.6;

    // The card must stay up for three seconds before it pays, so it is dismissed just after that.
    // The frames that follow let its callbacks arrive, since they come after the dismissal and not
    // within it.
    void WatchAdvertisement() {
        RunSeconds(3.1);
        HouseAdService::Instance().Dismiss();
        RunFrames(2);
    }
};

class FlyInTest : public RewardPopupTest, public testing::WithParamInterface<REWARD_TYPE> {
protected:
    FlyInTest() { Balance() = 0; }

    int& Balance() { return GetParam() == REWARD_TYPE::COIN ? Player().coin : Player().cash; }
    int& Pending() { return GetParam() == REWARD_TYPE::COIN ? Player().prevCoin : Player().prevCash; }

    UIPopupRewardEffect& Grant(int count, int multiple = 0) {
        // The amount has to be pending before the popup opens, because the flight only moves what
        // is already booked.
        Controller::User::AddPrevReward(GetParam(), count);
        return *OpenPopup<UIPopupRewardEffect>(GetParam(), count, 0, multiple);
    }
};

INSTANTIATE_TEST_SUITE_P(Currencies, FlyInTest, testing::Values(REWARD_TYPE::COIN, REWARD_TYPE::CASH));

TEST_P(FlyInTest, LandsShareByShareAndAddsUpInEveryFrame) {
    struct Case {
        int reward;
        int leftPending;
        std::set<int> balances;
    };
    // A reward lands in ten equal whole shares, and the last step brings whatever is left. 101
    // goes up by 10 to 100 and then to 101; 7 is too small for whole shares and lands in one step;
    // 20 goes up by 2, and the 500 left from earlier arrives at the end, making 520.
    const Case cases[] = {{101, 0, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 101}},
                          {7, 0, {0, 7}},
                          {20, 500, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 520}}};
    // With the game's clock stopped, the flight has to run on unscaled time.
    Time::SetScale(0);
    for (const Case& each : cases) {
        Balance() = 0;
        Pending() = each.leftPending;
        Grant(each.reward);

        std::set<int> balances;
        // This makes 156 steps of one frame each, so no balance in between goes unseen.
        for (int frame = 0; frame < kLandingSeconds * 60; ++frame) {
            RunFrames();
            ASSERT_EQ(Balance() + Pending(), each.reward + each.leftPending);
            balances.insert(Balance());
        }
        EXPECT_EQ(balances, each.balances);
        EXPECT_EQ(TopPopup(), "UIPopupRewardEffect");
        UI().CloseAllPopup();
    }
}

TEST_P(FlyInTest, CarriesNothingThatAnotherRewardHasPaidMeanwhile) {
    Grant(101);
    ASSERT_TRUE(RunUntil([this] { return Balance() == 40; }));
    // Stands in for another reward that pays out everything pending: 40 have landed, so the other
    // 61 arrive at once. The icons still in flight must then add nothing, which the next line
    // watches for the whole landing time.
    Balance() += std::exchange(Pending(), 0);
    EXPECT_FALSE(RunUntil([this] { return Balance() != 101 || Pending() != 0; }, kLandingSeconds));
}

TEST_P(FlyInTest, LosesAndDoublesNothingWhenTheGameIsQuitMidway) {
    Grant(101);
    ASSERT_TRUE(RunUntil([this] { return Balance() == 40; }));
    RestartGame();
    // 40 had landed and 61 were still pending at the restart, so loading has to pay the remainder
    // exactly once.
    EXPECT_EQ(Balance(), 101);
    EXPECT_EQ(Pending(), 0);
}

TEST_P(FlyInTest, WhatAnInterruptedFlightLeftArrivesWithTheNext) {
    Grant(100);
    ASSERT_TRUE(RunUntil([this] { return Balance() == 30; }));
    UI().CloseAllPopup();
    Grant(15);
    RunSeconds(kLandingSeconds);
    // 30 had landed before the interruption. The 70 left over and the new 15 make up the other 85.
    EXPECT_EQ(Balance(), 115);
    EXPECT_EQ(Pending(), 0);
}

TEST_P(FlyInTest, CannotBeDismissedBeforeItHasLanded) {
    UIPopupRewardEffect& popup = Grant(100);
    RunSeconds(1);
    Tap(popup, "m_btnReceive");
    PressBackKey();
    // One second is before the landing has ended, so neither the tap nor the back key may have
    // begun a closing.
    EXPECT_TRUE(popup.IsOpenComplete());

    RunSeconds(kLandingSeconds);
    Tap(popup, "m_btnReceive");
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
}

TEST_P(FlyInTest, OnlyAnAdvertisementWatchedToItsEndMultipliesTheReward) {
    UIPopupRewardEffect& popup = Grant(100, 3);
    RunSeconds(kLandingSeconds);
    EXPECT_EQ(TextOf(popup, "m_textAds"), "Get x3");

    Tap(popup, "m_btnAds");
    RunSeconds(1);
    HouseAdService::Instance().Dismiss();
    RunSeconds(kLandingSeconds);
    // Leaving the card after one second earns nothing, and the button stays usable for the second
    // try.
    EXPECT_EQ(Balance() + Pending(), 100);

    Tap(popup, "m_btnAds");
    WatchAdvertisement();
    RunSeconds(kLandingSeconds);
    // The 100 has already landed, so the advertisement adds the 200 missing from three times the
    // reward. The count on the popup still reads 100, and the button goes away so that the reward
    // cannot be multiplied twice.
    EXPECT_EQ(Balance(), 300);
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(TextOf(popup, "m_textCount"), "100");
    EXPECT_FALSE(NodeOf(popup, "m_btnAds").IsActive());
}

TEST_F(RewardPopupTest, IconsLandOnTheCounterFromTheVeryFirstOpening) {
    auto& effect = *OpenPopup<UIPopupCoinEffect>(0, Action());
    RunSeconds(0.8);
    const Vec3 counter = effect.GetNode().GetAll<UIGem>().at(0)->GetGemIconTrans()->WorldPosition();
    EXPECT_LT(Length(NodeOf(effect, "m_arrayImgEffectGems").WorldPosition() - counter), 0.01f);
}

TEST_F(RewardPopupTest, ItsActionMayOpenItAgain) {
    const int cash = Player().cash;
    Controller::User::AddPrevCash(30);
    // The action opens the same popup type while the first opening is being left, so the closing
    // must not take the new one with it. Only the 30 was booked as pending, so the 5 passed here
    // must not reach the balance.
    auto& popup = Open<UIPopupRewardEffect>(5, [] { OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::CASH, 30); });
    Tap(popup, "m_btnReceive");
    RunSeconds(kPopupSeconds + kLandingSeconds);
    EXPECT_EQ(Player().cash, cash + 30);

    PressBackKey();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(RewardPopupTest, BoostersJoinTheStockOnOpeningAndTheButtonsAlwaysReturn) {
    // The back key closes a coin reward before its buttons have faded in.
    Open<UIPopupRewardEffect>(REWARD_TYPE::COIN, 0);
    ASSERT_TRUE(RunUntil([] { return TopPopup() == "UIPopupRewardEffect"; }));
    PressBackKey();
    RunSeconds(kPopupSeconds);

    const ItemData& item = Data::Item::items.at(1);
    const int stock = item.saveData->count;
    Controller::Item::AddPreItem(item.type, 2);
    auto& popup = Open<UIPopupRewardEffect>(REWARD_TYPE::ITEM, 2, item.index, 2);
    // Unlike coins and cash, boosters are in the stock as soon as the popup has opened, with no
    // landing to wait for.
    EXPECT_EQ(item.saveData->count, stock + 2);

    Tap(popup, "m_btnAds");
    WatchAdvertisement();
    RunSeconds(kPopupSeconds);
    EXPECT_EQ(item.saveData->count, stock + 4);
    // The earlier opening was closed before its buttons had faded in, so this tap also proves that
    // they work again in a later one.
    Tap(popup, "m_btnReceive");
    EXPECT_FALSE(popup.IsOpenComplete());
}

}  // namespace
