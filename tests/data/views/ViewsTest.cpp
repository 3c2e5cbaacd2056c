/*
 * Checks the views, which join rows of the tables with the saved records they point to through
 * saveData. The tests change records or tables, run a start, a restart or a cloud load, and look
 * at what the views then show. Many of the rules apply only while loading, such as opening the
 * next level or paying pending coins, so a changed record has no such effect until then.
 */
#include <gmock/gmock.h>

#include "data/board/Board.h"
#include "data/controllers/SettingController.h"
#include "data/controllers/UserController.h"
#include "data/views/BallData.h"
#include "data/views/BrickData.h"
#include "data/views/PlaceData.h"
#include "data/views/PlayTimeData.h"
#include "data/views/SpyData.h"
#include "support/GameDataTest.h"

using enum LOCK_STATE;
using testing::ElementsAre;
using ViewsTest = GameDataTest;

TEST_F(ViewsTest, ANewPlayerHasABallASpyALevelAndAPlace) {
    EXPECT_EQ(Data::Ball::GetSelectBall(), &Data::Ball::ballDatas.front());
    EXPECT_EQ(Data::Spy::GetSpy(0)->saveSpy->state, REWARD_STATE::COMPLETE);
    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, 1);
    // No level is cleared yet, so the first one stands in and callers get no null.
    EXPECT_EQ(Data::Level::GetLastClearLevelData()->level, 1);
    EXPECT_EQ(Data::Place::GetCurrentData()->type, PLACE_TYPE::CITY);
    EXPECT_EQ(Data::Place::GetCurrentData()->placeItems.front().saveData->state, OPEN);
    // An untouched save holds no list at all, so the start has to create it.
    EXPECT_TRUE(Player().listPurchaseRewardBuyIndex.has_value());
}

TEST_F(ViewsTest, TheFirstLevelThatIsNotClearedIsOpened) {
    using States = std::array<LOCK_STATE, 4>;
    // Stored states, then those after a load. Two cleared levels open the third, and an open
    // second level stays as it is. In the last case the first level is opened, but the second is
    // not closed again.
    const std::pair<States, States> cases[] = {
        {{COMPLETE, COMPLETE, CLOSE, CLOSE}, {COMPLETE, COMPLETE, OPEN, CLOSE}},
        {{COMPLETE, OPEN, CLOSE, CLOSE}, {COMPLETE, OPEN, CLOSE, CLOSE}},
        {{CLOSE, OPEN, CLOSE, CLOSE}, {OPEN, OPEN, CLOSE, CLOSE}},
    };
    for (const auto& [stored, expected] : cases) {
        // The records carry over from one case to the next, so all four states are set each time.
        for (size_t i = 0; i < stored.size(); ++i) Save::Level::levels[i].state = stored[i];
        Data::LoadData();
        for (size_t i = 0; i < stored.size(); ++i) EXPECT_EQ(Data::Level::levelDatas[i].saveData->state, expected[i]);
    }
}

TEST_F(ViewsTest, AFinishedGameShowsItsLastLevelAndPlace) {
    SkipLevels(ConstData::levelCount);
    for (const PlaceData& place : Data::Place::placeDatas) place.saveData->state = COMPLETE;

    // With no open level left, the last one is returned instead of null.
    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, ConstData::levelCount);
    EXPECT_EQ(Data::Level::GetLastClearLevelData()->level, ConstData::levelCount);
    EXPECT_EQ(Data::Place::GetCurrentData()->type, PLACE_TYPE::SOCCER);
}

TEST_F(ViewsTest, OutlinesKeepTheirCornersInOrderAndTheCircleIsBuiltIn) {
    // Only index 1 can be turned, so it gets an outline for each of four rotations and the other
    // two get one each: six in all.
    WriteResource("Table/brick.json", R"([{"index":4}, {"index":1,"rotation":true}, {"index":0}])");
    // The two corners of the half-turned triangle are separated by rows for other outlines, and
    // they must come out in the order of the table.
    UseTable("brickShape", R"([{"type":1,"rotation":2,"x":3,"y":4}, {"type":4,"x":9,"y":9}, {"type":1,"x":7,"y":7},
                               {"type":1,"rotation":2,"x":1,"y":2}])");
    using enum BRICK_ROTATION_TYPE;

    EXPECT_EQ(Data::Brick::brickShape.size(), 4u + 1 + 1);
    EXPECT_THAT(Data::Brick::GetBrickShapeData(BRICK_SHAPE::triangle, ROTATION_180)->arrayPoints,
                ElementsAre(Vec2(3, 4), Vec2(1, 2)));
    EXPECT_EQ(Data::Brick::GetBrickShapeData(BRICK_SHAPE::square, ROTATION_90), nullptr);
    EXPECT_EQ(Data::Brick::GetBrickShapeData(BRICK_SHAPE::circle, ROTATION_0), &Data::Brick::brickShape.back());
    // The table offers no six corners for any shape, so these can only come from the code.
    EXPECT_EQ(Data::Brick::brickShape.back().arrayPoints.size(), 6u);
}

TEST_F(ViewsTest, TheSpyPointedOutIsTheEarliestThatIsNotHidden) {
    UseTable("spy", R"([{"index":0,"open":30}, {"index":1,"open":20}, {"index":2,"open":20},
                        {"index":3,"open":10000}, {"index":4,"open":0}])");
    // Spies 1 and 2 both open at 20, before spy 0 at 30, and the first of equals is chosen.
    EXPECT_EQ(Data::Spy::GetNotOpenSpyByLowLevel()->index, 1);
    EXPECT_EQ(Data::Spy::GetOpenSpyByLowLevel(), nullptr);

    for (int index : {0, 1, 2}) Data::Spy::GetSpy(index)->saveSpy->state = REWARD_STATE::ENABLE_REWARD;
    EXPECT_EQ(Data::Spy::GetOpenSpyByLowLevel()->index, 1);
    // Only 3 and 4 are left that are not ready, and the one at 10000 is passed over.
    EXPECT_EQ(Data::Spy::GetNotOpenSpyByLowLevel()->index, 4);
}

TEST_F(ViewsTest, EmptyTablesStillStart) {
    // Without balls, levels, places or spies the start and the date check must still run, and the
    // look-ups give null.
    for (const std::string name : {"ball", "level", "place", "spy"}) WriteResource("Table/" + name + ".json", "[]");
    LoadGameData();
    Controller::User::CheckNewDate();
    EXPECT_EQ(Data::Ball::GetSelectBall(), nullptr);
    EXPECT_EQ(Data::Level::GetLastOpenLevelData(), nullptr);
}

TEST_F(ViewsTest, ARestartKeepsTheProgressAndForgetsTheSitting) {
    // The coins won are still pending here; the restart moves them from prevCoin to coin.
    WinLevel(1);
    Data::User::playTime = 200;
    Data::PlayTime::playTimeDatas[0].saveData->state = REWARD_STATE::COMPLETE;
    // Ready but not collected, so it belongs to the sitting and goes back to waiting, unlike the
    // collected one before it.
    Data::PlayTime::playTimeDatas[1].saveData->state = REWARD_STATE::ENABLE_REWARD;

    RestartGame();

    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, 2);
    EXPECT_EQ(Player().coin, Data::Level::GetLevelData(1)->coin) << "what was pending is paid";
    EXPECT_EQ(Player().prevCoin, 0);
    EXPECT_EQ(Data::User::playTime, 0);
    EXPECT_EQ(Data::Ingame::level, 0);
    EXPECT_EQ(Data::PlayTime::playTimeDatas[0].saveData->state, REWARD_STATE::COMPLETE);
    EXPECT_EQ(Data::PlayTime::playTimeDatas[1].saveData->state, REWARD_STATE::WAIT);
}

TEST_F(ViewsTest, ACloudLoadShowsThroughTheViewsThatScreensHold) {
    // Both pointers are taken before the load and used after it, as a screen would do. The views
    // must therefore stay where they are and be pointed at the new records.
    const LevelData* third = Data::Level::GetLevelData(3);
    const PlaceItemData* decoration = &Data::Place::placeDatas[0].placeItems[0];
    Data::User::playTime = 200;

    ASSERT_TRUE(Controller::Setting::LoadCloudData(ReadFixture("cloud-payload.bin")));

    EXPECT_EQ(Player().coin, 1234);
    EXPECT_EQ(Player().cash, 77);
    // The payload has three cleared levels, so the start-up rule opens the fourth.
    EXPECT_EQ(Data::Level::GetLastOpenLevelData()->level, 4);
    EXPECT_EQ(third->saveData->state, COMPLETE);
    // Compares addresses, since a view left on the old record could hold equal values and still
    // miss later changes.
    EXPECT_EQ(decoration->saveData, &Save::Place::GetSavePlaceItem(0, decoration->index));
    EXPECT_NE(Data::Ball::GetSelectBall(), nullptr);
    // Unlike a restart, a cloud load does not end the sitting.
    EXPECT_EQ(Data::User::playTime, 200);
}

TEST_F(ViewsTest, ACloudLoadRunsTheStartUpRulesAndABadOneNothing) {
    // Pending coins make the start-up rules visible: they are paid out only when those rules run.
    Player().prevCoin = 40;
    const std::string payload = Controller::Setting::SaveCloudData();

    EXPECT_FALSE(Controller::Setting::LoadCloudData(payload.substr(0, payload.size() / 2)));
    EXPECT_TRUE(LoggedError(""));
    // Still unpaid, so the refused payload did not set off the rules either.
    EXPECT_EQ(Player().coin, 0);

    EXPECT_TRUE(Controller::Setting::LoadCloudData(payload));
    EXPECT_EQ(Player().coin, 40);
}
