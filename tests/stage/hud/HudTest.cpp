/*
 * Checks that the stage's bars and popups follow the shared game data, and that boosters,
 * continues and advertisements are settled once. Play must come first, since the bars are looked
 * up in the loaded scene. The tests then write values such as the score, the energy or the purse
 * directly, let frames pass, and read the bound nodes or tap the buttons.
 */
#include "data/controllers/LevelController.h"
#include "data/controllers/UserController.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "screens/levels/UIPopupResult.h"
#include "services/ads/house/HouseAdService.h"
#include "stage/flow/FlowTest.h"
#include "stage/hud/UIIngameBottom.h"
#include "stage/hud/UIIngameTop.h"
#include "stage/hud/UIItemShopItem.h"
#include "stage/hud/UIPopupContinue.h"
#include "stage/hud/UIPopupExclamation.h"
#include "stage/hud/UIPopupItemShop.h"

namespace {

class HudTest : public FlowTest {
protected:
    static UIIngameTop& Top() { return *Scenes::Find<UIIngameTop>(); }
    static UIIngameBottom& Bottom() { return *Scenes::Find<UIIngameBottom>(); }

    static std::string Stars() {
        std::string stars;
        for (int i = 0; i < 3; ++i) stars += NodeOf(Top(), "m_arrayStars", i).IsActive() ? '*' : '-';
        return stars;
    }

    UIPopupContinue& Die() {
        // Sets the state directly, so no brick has to reach the floor and the board keeps its
        // rows.
        Controller::Ingame::ChangeState(DIE);
        EXPECT_TRUE(RunUntil(IsPopupOpen<UIPopupContinue>));
        return *UI().GetOpenPopup<UIPopupContinue>();
    }

    /// Opens the booster shop and watches its advertisement to the end.
    UIPopupItemShop& EarnBooster(ITEM_TYPE type) {
        auto& shop = Open<UIPopupItemShop>(type);
        // The fifth place of the shop is the one earned with an advertisement. The caller gets the
        // shop still open, and chooses when to close it while the booster may still be on its way.
        Tap(*NodeOf(shop, "m_arrayShopItems", 4).Get<UIWidget>(), "m_btnBuyItem");
        RunSeconds(3.1);
        HouseAdService::Instance().Dismiss();
        return shop;
    }
};

TEST_F(HudTest, StarsFollowTheScoreAndNeverGoOut) {
    Play(Map());
    EXPECT_EQ(Stars(), "*--") << "even on a board of one brick";

    Data::Ingame::secondStarScore = 1000;
    Data::Ingame::maxStarScore = 2000;
    // The gauge grows evenly to 195 at the second star and from there to 270 at the third: 500
    // gives 195 / 2 = 97.5, and 1,400 gives 195 + 75 * 0.4 = 225. The score falls after 2,000 to
    // show that lit stars stay lit.
    const std::tuple<int, const char*, float, const char*> steps[] = {{500, "*--", 97.5f, "500"},
                                                                      {2000, "***", 270, "2,000"},
                                                                      {1000, "***", 195, "1,000"},
                                                                      {1400, "***", 225, "1,400"}};
    for (const auto& [score, stars, width, text] : steps) {
        Controller::Ingame::SetScore(score);
        RunSeconds(0.25);
        EXPECT_EQ(Stars(), stars) << score;
        EXPECT_FLOAT_EQ(NodeOf(Top(), "m_rectGaugeValue").Size().x, width);
        EXPECT_EQ(TextOf(Top(), "m_textScore"), text);
    }
}

TEST_F(HudTest, PointsScoredWhileTheOpeningLastsCountOnceItsTokenHasGone) {
    Play(Map());
    Data::Ingame::secondStarScore = 1000;
    Data::Ingame::maxStarScore = 2000;
    // As a free booster does while the opening's extra balls still fly in.
    Data::Ingame::m_state = GAME_STATE::FIRST;
    Controller::Ingame::SetScore(2500);
    RunSeconds(0.25);
    EXPECT_EQ(Stars(), "***");
    EXPECT_EQ(TextOf(Top(), "m_textScore"), "2,500");
}

TEST_F(HudTest, TheSplashNeedsAFullGaugeAndWaitingBallsAndAnOfferSparesTheEnergy) {
    Data::User::Local().isShowSplashTutorial = true;
    Play(Map());
    // 4 is one short of a full gauge; the second tap has a full one, but the balls are in flight.
    // The one check below covers both taps.
    Controller::Ingame::SetSplashEnergy(4);
    Tap(Bottom(), "m_btnSplash");
    Shoot(90);
    Controller::Ingame::SetSplashEnergy(5);
    Tap(Bottom(), "m_btnSplash");
    EXPECT_FALSE(Data::Ingame::enableSplash);

    ASSERT_TRUE(Reaches(READY));
    Controller::Level::SetEnableAdsSplash(true);
    Tap(Bottom(), "m_btnSplash");
    RunSeconds(3.1);
    HouseAdService::Instance().Dismiss();
    RunFrames(2);
    EXPECT_TRUE(Data::Ingame::enableSplash);
    // The advertisement paid for this splash, so the gauge stays full.
    EXPECT_EQ(Data::Ingame::splashEnergyCount, 5);
}

TEST_F(HudTest, BoostersAreLockedUnlessTheGoalIsBricks) {
    m_beforeScene = [] { Data::Ingame::mission = MISSION_TYPE::DYNAMITE; };
    Play(Map());
    const int stock = Item(ITEM_TYPE::REDUCE_HP).saveData->count;
    Tap(Bottom(), "m_arrayBtnItems", 0);
    EXPECT_EQ(Item(ITEM_TYPE::REDUCE_HP).saveData->count, stock);
    EXPECT_EQ(TopPopup(), "none");
}

TEST_F(HudTest, AContinuePaidAtTheLastMomentIsNotFailedAndTheSixthIsNotSold) {
    // Four lines of bricks: the continue takes three, and the one left over keeps the stage from
    // being cleared, so it returns to READY.
    Play(Map().Brick(0, 9, kTough).Brick(0, 10, kTough).Brick(0, 11, kTough));
    Data::User::Saved().coin = 1000;
    // Four are paid already, so the payment below is the fifth and last. It takes all 1000 coins.
    Data::Ingame::continueGemCount = 4;
    UIPopupContinue& popup = Die();
    RunSeconds(9.92);
    Tap(popup, "m_btnGem");
    ASSERT_TRUE(Reaches(READY, 2));
    EXPECT_FALSE(IsPopupOpen<UIPopupResult>());
    EXPECT_EQ(Data::User::Saved().coin, 0);

    EXPECT_FALSE(NodeOf(Die(), "m_btnGem").IsActive());
    EXPECT_TRUE(NodeOf(popup, "m_btnAds").IsActive());
}

TEST_F(HudTest, TheCountdownRunsOutThoughTheAdvertisementFailsToShow) {
    Play(Map());
    HouseAdService::Instance().SetFault(HouseAdService::Fault::ShowFails);
    UIPopupContinue& popup = Die();
    RunSeconds(1);
    Tap(popup, "m_btnAds");
    EXPECT_TRUE(NodeOf(popup, "m_objNoAds").IsActive());
    // 1 s before the tap and 9.1 s after it: a countdown that the failed advertisement had stopped
    // or restarted would miss this limit.
    EXPECT_TRUE(RunUntil(IsPopupOpen<UIPopupResult>, 9.1));
}

TEST_F(HudTest, TheEarnedBoosterIsGrantedOnceWheneverTheShopCloses) {
    Play(Map());
    for (const double secondsOpen : {0.1, 0.4, 1.0}) {
        const int stock = Item(ITEM_TYPE::ADD_BALL).saveData->count;
        // Forgets the last advertisement, whose rest time would otherwise hold back the next one.
        Data::User::Local().ingameItemShopAdsTime = {};
        RunSeconds(2);
        auto& shop = EarnBooster(ITEM_TYPE::ADD_BALL);
        RunSeconds(secondsOpen);
        shop.Close();
        RunSeconds(2);
        EXPECT_EQ(Item(ITEM_TYPE::ADD_BALL).saveData->count, stock + 1) << secondsOpen;
    }
}

TEST_F(HudTest, ABoosterStillInFlightIsKeptOnceWhenTheGameIsMinimisedOrQuit) {
    Play(Map());
    // Looks the record up at each call, because the restart below loads the records anew.
    const auto stock = [] { return Item(ITEM_TYPE::ADD_BALL).saveData->count; };
    const int before = stock();
    EarnBooster(ITEM_TYPE::ADD_BALL);
    RunSeconds(0.2);
    // Without this the test could pass on a booster that had already landed.
    ASSERT_EQ(stock(), before);
    Application::SetMinimised(true);
    EXPECT_EQ(stock(), before + 1);
    Application::SetMinimised(false);
    RunSeconds(2);
    EXPECT_EQ(stock(), before + 1);

    UI().CloseAllPopup();
    Data::User::Local().ingameItemShopAdsTime = {};
    EarnBooster(ITEM_TYPE::ADD_BALL);
    RunSeconds(0.2);
    // Only what was saved survives the restart, so the booster in flight has to be granted and
    // written before the records are loaded again.
    RestartGame();
    EXPECT_EQ(stock(), before + 2);
    EXPECT_GT(UIItemShopItem::AdsRestSeconds(), 0);
}

TEST_F(HudTest, PraiseGrowsWithTheCombo) {
    Play(Map());
    // Each case costs a round and lowers the tough brick by a row: five bring it from row 6 to row
    // 1, and a sixth would lose the level.
    const std::pair<int, std::string> grades[] = {
        {20, "none"}, {25, "hud/praise0"}, {26, "hud/praise1"}, {35, "hud/praise2"}, {99, "hud/praise3"}};
    for (const auto& [combo, medal] : grades) {
        Data::Ingame::brickCombo = combo;
        WasteShot();
        ASSERT_TRUE(Reaches(READY));
        auto* praise = UI().GetOpenPopup<UIPopupExclamation>();
        EXPECT_EQ(praise ? NodeOf(*praise, "m_imgIcon").Get<Image>()->GetSprite()->Path() : "none", medal);
        RunSeconds(2);
    }
}

}  // namespace
