/*
 * Exercises the daily popups against live data: the free gifts, the play time gauges and the
 * mystery box, plus the trip to the lobby that the gifts may interrupt. The tests open real
 * popups, change the saved state or the play time underneath them and expect the open popup to
 * follow.
 */
#include "data/controllers/PlayTimeController.h"
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "screens/daily/UIPopupDailyFree.h"
#include "screens/daily/UIPopupGetCoin.h"
#include "screens/daily/UIPopupMystery.h"
#include "screens/daily/UIPopupPlayTime.h"
#include "screens/levels/AfterResult.h"
#include "support/GameTest.h"

namespace {

using DailyScreensTest = GameTest;

TEST_F(DailyScreensTest, TheGiftsCloseActionRunsForOneOpeningOnly) {
    int runs = 0;
    Open<UIPopupDailyFree>().SetCloseEvent([&runs] { ++runs; });
    for (int opening = 0; opening < 2; ++opening) {
        PressBackKey();
        RunSeconds(kPopupSeconds);
        EXPECT_EQ(runs, 1);
        // Reopens without setting an action, so the second round would raise the count to 2 if the
        // first action were kept.
        Open<UIPopupDailyFree>();
    }
}

TEST_F(DailyScreensTest, TheWayToTheLobbySometimesWaitsForTheGifts) {
    constexpr int kTrips = 12;
    int detours = 0;
    for (int trip = 0; trip < kTrips; ++trip) {
        AfterResult::GoToLobby();
        if (TopPopup() == "UIPopupDailyFree") {
            ++detours;
            RunSeconds(kPopupSeconds);
            EXPECT_EQ(UI().GetFadeState(), UIManager::FADE_STATE::NONE);
            PressBackKey();
        }
        // Both ways meet here. With the gifts on top the fade must not have begun before they were
        // closed; without them it starts by itself.
        ASSERT_TRUE(RunUntil([] { return UI().GetFadeState() != UIManager::FADE_STATE::NONE; }));
        FinishSceneChange();
        // Clears the stack so that a leftover popup is not taken for a detour on the next trip.
        UI().CloseAllPopup();
    }
    EXPECT_GT(detours, 0);
    EXPECT_LT(detours, kTrips);
}

TEST_F(DailyScreensTest, ThePlayTimeGaugesEndAtTheLastMarkerReached) {
    UIPopupPlayTime& popup = Open<UIPopupPlayTime>();
    UIPopupGetCoin& hub = Open<UIPopupGetCoin>();
    struct Step {
        float moreMinutes, popupWidth, hubWidth;
    };
    // The minutes add up to 0, 5, 10 and 30. The hub's gauge is 554 wide when full, so 221.6 is
    // two fifths of it and 332.4 three fifths.
    for (const Step& step : {Step{0, 2, 0}, Step{5, 170.6f, 221.6f}, Step{5, 283, 332.4f}, Step{20, 552, 554}}) {
        Controller::PlayTime::AddPlayTime(step.moreMinutes * 60);
        EXPECT_NEAR(NodeOf(popup, "m_rectTimeBonusGauge").Size().x, step.popupWidth, 0.01);
        EXPECT_NEAR(NodeOf(hub, "m_rectTimeBonusGauge").Size().x, step.hubWidth, 0.01);
    }
}

TEST_F(DailyScreensTest, TheMysteryBoxComesAliveOnceItIsFull) {
    // The box holds 50, so 40 fills four fifths of the gauge and one more win, worth 10, completes
    // it.
    Data::User::Saved().mysteryCoin = 40;
    UIPopupMystery& box = Open<UIPopupMystery>();
    const Skeleton& figure = *NodeOf(box, "m_figure").Get<Skeleton>();
    const Button& open = *NodeOf(box, "m_btnOpen").Get<Button>();
    EXPECT_NEAR(NodeOf(box, "m_rectGaugeValue").Size().x, 378.4, 0.01);
    EXPECT_EQ(figure.AnimationName(), "idle_case");
    EXPECT_FALSE(open.WouldAct());

    WinLevel(1);
    EXPECT_EQ(figure.AnimationName(), "happy");
    EXPECT_TRUE(open.WouldAct());
}

}  // namespace
