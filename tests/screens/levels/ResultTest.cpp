/*
 * Plays out what follows a won level: the stars, the request for a review, interstitial
 * advertisements and the progress cards. Win fakes a finished level by setting the score and state
 * that the popup reads, and Leave presses a button and waits for the next popup. Several tests win
 * repeatedly, so progress, stars and advertisement counts carry over from one win to the next.
 */
#include "data/board/Board.h"
#include "data/controllers/PlaceController.h"
#include "data/views/SpyData.h"
#include "engine/platform/Device.h"
#include "screens/levels/UIPopupResult.h"
#include "screens/levels/UIPopupReview.h"
#include "screens/levels/UIResultPlace.h"
#include "screens/levels/UIResultSpy.h"
#include "screens/levels/UIResultStar.h"
#include "services/ads/AdManager.h"
#include "services/ads/house/HouseAdService.h"
#include "support/GameTest.h"

namespace {

class ResultTest : public GameTest {
protected:
    /// The result of winning a level of bricks with that many stars.
    UIPopupResult& Win(int level, int stars = 3) {
        UI().CloseAllPopup();
        // Skips ahead only when the level lies beyond what is already cleared. After level 14, for
        // instance, winning 16 skips to 15, while winning 1 again skips nothing.
        SkipLevels(level - 1 > Data::Level::GetLastClearLevel() ? level - 1 : 0);
        // Has to be read before WinLevel, which changes the saved state that it depends on.
        Data::Ingame::isFirstClearMap = Data::Level::GetLevelData(level)->saveData->state == LOCK_STATE::OPEN;
        // With both thresholds at 2, a score of 1 falls short of them and a score of 3 passes
        // both.
        Data::Ingame::secondStarScore = Data::Ingame::maxStarScore = 2;
        Data::Ingame::score = stars;
        WinLevel(level);
        Data::Ingame::m_state = GAME_STATE::CLEAR;
        return Open<UIPopupResult>();
    }

    void Leave(UIPopupResult& result, std::string_view button) {
        Tap(result, button);
        // Leaves time for the result to close and for the next popup to open.
        RunSeconds(2 * kPopupSeconds);
    }

    /// For each star: '*' settled, '>' flying in, '.' dark.
    static std::string StarsOf(UIPopupResult& result) {
        std::string stars;
        for (int i = 0; i < 3; ++i) {
            UIResultStar& star = *NodeOf(result, "m_arrayUIStars", i).Get<UIResultStar>();
            const bool isFlying = NodeOf(star, "m_objAppearEffect").IsActive();
            stars += NodeOf(star, "m_objWaitEffect").IsActive() ? '*' : isFlying ? '>' : '.';
        }
        return stars;
    }
};

TEST_F(ResultTest, OnlyNewlyWonStarsFlyInOneByOne) {
    EXPECT_EQ(StarsOf(Win(1, 1)), ">..");

    UIPopupResult& result = Win(1, 3);
    // The first star was won before and is settled at once. The second is on its way and the third
    // waits its turn.
    EXPECT_EQ(StarsOf(result), "*>.");
    RunSeconds(1);
    EXPECT_EQ(StarsOf(result), "***");

    // Two stars are fewer than the three already won, so the best result stays and nothing flies
    // in.
    EXPECT_EQ(StarsOf(Win(1, 2)), "***");
}

TEST_F(ResultTest, AsksForAReviewOnceFromLevel14On) {
    Win(13);
    RunSeconds(2);
    EXPECT_EQ(TopPopup(), "UIPopupResult");

    Win(14);
    RunSeconds(2);
    ASSERT_EQ(TopPopup(), "UIPopupReview");
    AdManager::Instance().SetPauseAds(true);
    Tap(*UI().GetOpenPopup<UIPopupReview>(), "m_btnYes");
    EXPECT_EQ(Device::LastOpenedUrl(), ConstData::storeShortLink);
    EXPECT_FALSE(AdManager::Instance().GetDonShowPause());

    // Level 16 is past the threshold too, but the review has already been asked for.
    Win(16);
    RunSeconds(2);
    EXPECT_EQ(TopPopup(), "UIPopupResult");
}

TEST_F(ResultTest, LeavingAsTheReviewFallsDueKeepsItForLater) {
    WriteLevelMap(14, R"({"w":9,"h":8})");
    UIPopupResult& result = Win(14, 1);
    // Leaves while the review is still pending. It must neither open over the next popup nor be
    // marked as shown.
    RunSeconds(0.25);
    Leave(result, "m_btnTopRetry");
    EXPECT_FALSE(IsPopupOpen<UIPopupReview>());
    EXPECT_FALSE(Data::User::Local().isShowReviewPopup);
}

TEST_F(ResultTest, SharingLeavesItOpen) {
    Leave(Win(1), "m_btnShare");
    EXPECT_EQ(Device::LastCopiedText(), ConstData::storeShortLink);
    EXPECT_EQ(TopPopup(), "UIPopupResult");
}

TEST_F(ResultTest, InterstitialsComeMoreOftenFromLevels30And100On) {
    // Marks the review as done, so that it cannot open in between and upset the count.
    Data::User::Local().isShowReviewPopup = true;
    // An A stands for a result followed by an advertisement: every third up to 29 cleared levels,
    // every second from 30 and each one from 100. The patterns all end in A, so the next one
    // starts from a fresh count.
    const std::pair<int, std::string> cases[] = {{29, "--A--A"}, {30, "-A-A-A"}, {99, "-A-A-A"}, {100, "AAAAAA"}};
    for (const auto& [cleared, expected] : cases) {
        SkipLevels(cleared);
        std::string results;
        while (results.size() < expected.size()) {
            // Alternates between the two ways out, since both have to count and both lead to the
            // ready popup.
            Leave(Win(1), results.size() % 2 == 0 ? "m_btnNext" : "m_btnTopRetry");
            const bool isShown = HouseAdService::Instance().Card();
            results += isShown ? 'A' : '-';
            if (isShown) {
                RunSeconds(3.1);
                EXPECT_EQ(TopPopup(), "none");
                HouseAdService::Instance().Dismiss();
                RunSeconds(1);
            }
            EXPECT_EQ(TopPopup(), "UIPopupReady");
        }
        EXPECT_EQ(results, expected) << cleared;
    }
}

TEST_F(ResultTest, AFailingAdvertisementNeverHoldsThePlayerUp) {
    using Fault = HouseAdService::Fault;
    // A result counts towards the next interstitial only when one is loaded.
    for (const auto& [fault, countAfter] : {std::pair(Fault::NoFill, 2), std::pair(Fault::ShowFails, 0)}) {
        HouseAdService::Instance().SetFault(fault);
        // Waits past the retry time so that the manager has tried to load again under the new
        // fault.
        RunSeconds(AdManager::m_retryTime + 1);
        // Two results are already counted, which makes the next one due. With nothing loaded the
        // count stays at 2; a loaded advertisement that fails to show still uses up the turn and
        // resets it to 0.
        Data::Level::levelClearCount = 2;
        Leave(Win(1), "m_btnNext");
        EXPECT_EQ(TopPopup(), "UIPopupReady");
        EXPECT_EQ(Data::Level::levelClearCount, countAfter);
    }
}

TEST_F(ResultTest, TheCardsFollowThePlaceAndTheSpies) {
    UIPopupResult& result = Win(3);
    UIResultPlace& place = *result.GetNode().GetAll<UIResultPlace>().front();
    UIResultSpy& spy = *result.GetNode().GetAll<UIResultSpy>().front();
    EXPECT_EQ(TextOf(place, "m_textPlaceOpenCount"), "0/10");
    EXPECT_EQ(TextOf(spy, "m_textSpyGaugeValue"), "3/9");
    EXPECT_EQ(TextOf(spy, "m_textSpy"), "Next spy");

    Data::Place::GetCurrentData()->placeItems[0].saveData->state = LOCK_STATE::COMPLETE;
    // The card is redrawn by this event, as the state above was changed directly in the data. One
    // item of ten fills a tenth of the gauge, 15.7 of 157.
    Controller::Place::m_eventChangePlaceItem.Raise();
    EXPECT_EQ(TextOf(place, "m_textPlaceOpenCount"), "1/10");
    EXPECT_FLOAT_EQ(NodeOf(place, "m_rectPlaceGague").Size().x, 15.7f);

    // By now every spy is unlocked, and the last one's level is past.
    Win(999);
    // The card found after the first win is read again here, which relies on the popup being
    // reused.
    EXPECT_EQ(TextOf(spy, "m_textSpy"), "New spy!");
    EXPECT_FLOAT_EQ(NodeOf(spy, "m_rectPlaceGague").Size().x, 157);
}

}  // namespace
