/*
 * Drives the two pass popups through a running game: which row the list starts from, what an owned
 * track pays, how the banner reacts, and when a won level leads to a pass. The popup tests open a
 * pass, work on its first reward cell and read which nodes are active. The flow tests go through
 * AfterClearing, which replays the step from a result to whatever opens next and returns that
 * popup's name.
 */
#include <set>

#include "data/controllers/ShopController.h"
#include "data/views/PassData.h"
#include "screens/levels/AfterResult.h"
#include "screens/pass/UIPassPayReward.h"
#include "screens/pass/UIPopupPassCash.h"
#include "screens/pass/UIPopupPassCoin.h"
#include "services/ads/house/HouseAdService.h"
#include "services/stagelog/qxStageLogMng.h"
#include "support/GameTest.h"

namespace {

class PassTest : public GameTest {
protected:
    // Waits two popup durations, because closing one popup may open another, as UIPopupReady
    // follows a pass that a result has shown.
    void CloseTopPopup() {
        PressBackKey();
        RunSeconds(2 * kPopupSeconds);
    }

    /// The popup that the result's Next button leads to.
    std::string_view AfterClearing(int level, bool isFirstClear) {
        // One test calls this several times, so popups of the previous call must go before the top
        // one is read.
        UI().CloseAllPopup();
        WriteLevelMap(level + 1, R"({"h":8,"w":9,"br":[{"x":4,"y":7,"hp":1,"w":1,"h":1,"e":-1}]})");
        SkipLevels(level);
        Controller::Ingame::SetLevel(level);
        Data::Ingame::isFirstClearMap = isFirstClear;
        Data::Level::levelClearCount = 0;  // No interstitial is due.
        AfterResult::GoToNextLevel();
        RunSeconds(kPopupSeconds);
        return TopPopup();
    }
};

TEST_F(PassTest, OpensThreeRowsAboveTheFirstLockedOne) {
    // Both sides of a step are covered: level 39 still gives row 0 and 40 gives row 1. After 999
    // the row is 96, and after 1000 it falls back to 0.
    constexpr std::pair<int, int> kRowByLevel[] = {{1, 0}, {39, 0}, {40, 1}, {999, 96}, {1000, 0}};
    for (const auto& [level, row] : kRowByLevel) {
        EXPECT_EQ(UIPopupPass::FirstRowShown(Data::Pass::passCashDatas, level), row) << "after level " << level;
    }
}

TEST_F(PassTest, AnOwnedTrackPaysWithoutAnAdvertisementAndOnlyInItsOwnPass) {
    SkipLevels(10);
    Controller::Shop::PurchaseComplete("pass_cash");
    EXPECT_TRUE(NodeOf(*Open<UIPopupPassCoin>().GetNode().GetAll<UIPassPayReward>()[0], "m_objAds").IsActive());
    CloseTopPopup();

    UIPassPayReward& cell = *Open<UIPopupPassCash>().GetNode().GetAll<UIPassPayReward>()[0];
    EXPECT_FALSE(NodeOf(cell, "m_objAds").IsActive());
    EXPECT_TRUE(NodeOf(cell, "m_objAlert").IsActive());
    Tap(cell, "m_btnClick");
    EXPECT_EQ(TopPopup(), "UIPopupRewardEffect");
    // The balance climbs while the reward effect plays, so it is awaited instead of read once.
    EXPECT_TRUE(RunUntil([] { return Player().cash == 60; }));
    EXPECT_FALSE(NodeOf(cell, "m_objAlert").IsActive());
    EXPECT_FALSE(qxStageLogMng::inst().IsLog());
}

TEST_F(PassTest, TheBannerIsHiddenWhileAPassIsOpen) {
    GoTo<SceneLobby>();  // Again, now that the banner has loaded.
    ASSERT_TRUE(HouseAdService::Instance().IsBannerUp());
    Open<UIPopupPassCoin>();
    EXPECT_FALSE(HouseAdService::Instance().IsBannerUp());
    CloseTopPopup();
    EXPECT_TRUE(HouseAdService::Instance().IsBannerUp());
}

TEST_F(PassTest, AFirstClearOfAPassLevelShowsThatPassBeforeTheNextLevel) {
    EXPECT_EQ(AfterClearing(6, true), "UIPopupReady");
    EXPECT_EQ(AfterClearing(7, false), "UIPopupReady");
    EXPECT_EQ(AfterClearing(7, true), "UIPopupPassCoin");
    EXPECT_EQ(AfterClearing(10, true), "UIPopupPassCash");
    CloseTopPopup();
    EXPECT_EQ(TopPopup(), "UIPopupReady");

    // Opened by hand instead of from a result, the pass has no next level to lead to, so closing
    // it leaves nothing open.
    UI().CloseAllPopup();
    Open<UIPopupPassCash>();
    CloseTopPopup();
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(PassTest, ALevelOfBothPassesShowsEither) {
    UseTable("pass_coin", R"([{"index": 0, "level": 10}])");
    std::set<std::string_view> shown;
    // Level 10 already belongs to the cash pass, so both now claim it. If the pick is an even
    // random one, twelve clears miss one of the passes about once in 2048 runs.
    for (int clear = 0; clear < 12; ++clear) shown.insert(AfterClearing(10, true));
    EXPECT_EQ(shown, (std::set<std::string_view>{"UIPopupPassCash", "UIPopupPassCoin"}));
}

}  // namespace
