/*
 * Checks small interface parts on a loaded game: balance counters, the day's countdown, twinkling
 * stars, the spy figure and the offer of a rewarded advertisement. The tests build or open a part,
 * change the data or let time pass, and then read its texts, nodes or callbacks.
 */
#include "data/controllers/UserController.h"
#include "data/views/SpyData.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Calendar.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "services/ads/house/HouseAdService.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"
#include "shell/ui/UISpyFigure.h"
#include "shell/ui/UITimer.h"
#include "shell/ui/UITwinkleStar.h"
#include "support/GameTest.h"

namespace {

using Widgets = LoadedGameTest;

TEST_F(Widgets, CountersAreBuiltOnceAndShowTheBalanceWithoutWhatIsPending) {
    Node& root = Node::Create("root");
    UIGem& gem = *UIGem::Under(&root, ShopButton::On);
    UICash& cash = *UICash::Under(&root, ShopButton::Off);
    EXPECT_EQ(UIGem::Under(&root, ShopButton::On), &gem);
    EXPECT_TRUE(NodeOf(gem, "m_btnShop").Get<Button>()->WouldAct());
    EXPECT_FALSE(NodeOf(cash, "m_btnShop").Get<Button>()->WouldAct() || NodeOf(cash, "m_objPlus").IsActive());

    // The 5 stays pending and must not show in the counter, which reads 12345.
    Controller::User::AddPrevCoin(5);
    Controller::User::AddCoin(12345);
    EXPECT_EQ(TextOf(gem, "m_textGemCount"), "12345");

    // The cash changes while the counter is inactive, so it must catch up when it is shown again.
    root.SetActive(false);
    Controller::User::AddCash(9);
    root.SetActive(true);
    EXPECT_EQ(TextOf(cash, "m_textCashCount"), "9");
}

TEST_F(Widgets, TheCountdownStartsTheNewDayAtMidnight) {
    Calendar::SetVirtualNow(DateTime::FromLocal({2026, 3, 1, 23, 59, 58}));
    Time::SetScale(0);
    UITimer& timer = *Instantiate<UITimer>("kit/Timer");
    EventCounter newDays(timer.m_eventNewDate);
    EXPECT_EQ(TextOf(timer, "m_textTime"), "00:00:02");

    // Two seconds are left, so three end one second into the new day, with 23:59:59 to go.
    RunSeconds(3);
    EXPECT_EQ(newDays.Take(), 1);
    EXPECT_EQ(Data::User::Local().lastLoginDate, DateTime::FromLocal({2026, 3, 2}));
    EXPECT_EQ(TextOf(timer, "m_textTime"), "23:59:59");
}

TEST_F(Widgets, StarsKeepTwinklingAFewAtATime) {
    const auto stars = Instantiate("kit/Twinkle")->GetAll<UITwinkleStar>();
    RunSeconds(2);
    // Sampled once a second for ten seconds, after two seconds in which the stars get going.
    for (int second = 0; second < 10; ++second, RunSeconds(1)) {
        const auto lit = std::ranges::count_if(stars, &UITwinkleStar::IsActive);
        EXPECT_TRUE(lit >= 2 && lit <= 5) << lit;
    }
}

TEST_F(Widgets, EverySpyWearsItsSuitAndCelebrates) {
    UISpyFigure& figure = *Instantiate<UISpyFigure>("kit/SpyFigure");
    for (const SpyData& spy : Data::Spy::spyDatas) {
        // One figure is reused for all the spies, so Shown is asked again after each SetSpy.
        figure.SetSpy(spy);
        figure.PlayHappy(true);
        EXPECT_TRUE(figure.Shown().IsActive());
        EXPECT_TRUE(figure.Shown().SkinName().ends_with(spy.name));
        EXPECT_TRUE(figure.Shown().AnimationName().starts_with("happy"));
    }
}

TEST_F(Widgets, AnOfferPaysForAWatchedAdvertisementAndExplainsAMissingOne) {
    int rewards = 0;
    EXPECT_FALSE(RewardedOffer::Show([&] { ++rewards; })) << "none has loaded yet";
    EXPECT_EQ(TopPopup(), "UIPopupNotice");

    // Loading takes time, so an offer is accepted only after this wait. The refused one must not
    // pay later, which keeps the count at 1.
    ASSERT_TRUE(RunUntil(RewardedOffer::IsReady));
    EXPECT_TRUE(RewardedOffer::Show([&] { ++rewards; }));
    RunSeconds(3.1);
    HouseAdService::Instance().Dismiss();
    RunFrames(3);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
