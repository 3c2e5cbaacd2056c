/*
 * Plays short stages on hand-made boards and checks the order of their states, what ends a volley,
 * and what an undo, a continue or an early end leaves behind. A test hands a map to Play, then
 * shoots or breaks bricks directly and lets virtual time pass before it reads the result. The list
 * of states includes the opening, so a test that compares a single round clears it after Play.
 */
#include "data/views/LevelData.h"
#include "stage/flow/FlowTest.h"

namespace {

class StageFlow : public FlowTest {
protected:
    static LOCK_STATE SavedState() { return Data::Level::GetLevelData(kPlainLevel)->saveData->state; }

    /// Loses the level with the next shot.
    void Die() {
        // Needs a brick in row 1: the round after the recall moves it to row 0, where the level is
        // lost.
        WasteShot();
        ASSERT_TRUE(Reaches(DIE));
    }
};

TEST_F(StageFlow, EachBrickOfAVolleyScoresTenMoreAndTheLastOneClearsTheLevel) {
    SkipLevels(1);
    TestMap map(11);
    for (int row = 3; row < 8; ++row) map.Brick(5, row, 1);
    Play(map);
    Shoot(90);
    ASSERT_TRUE(Reaches(CLEAR, 3));
    RunSeconds(3);

    // 10 + 20 + 30 + 40 + 50 for the five bricks above the launcher.
    EXPECT_EQ(Data::Ingame::score, 150);
    EXPECT_EQ(SavedState(), LOCK_STATE::COMPLETE);
    EXPECT_EQ(m_states, (std::vector{INIT, FISRT_EFFECT, FIRST, READY, SHOT, NEXT_ROUND, CHECK, CLEAR}));
}

TEST_F(StageFlow, ABoosterThatBreaksTheLastBricksClearsTheLevel) {
    Play(Map());
    m_game->UseItem(Item(ITEM_TYPE::REMOVE_LASTLINE));
    EXPECT_TRUE(Reaches(CLEAR, 3));
}

TEST_F(StageFlow, ABoosterIsFreeOnceAndOtherwiseComesFromTheStock) {
    const int level = Data::FreeItem::freeItemLevelDatas.front().level;
    Play(Map(), level);
    UI().CloseAllPopup();
    Data::Ingame::freeItemInfo.emplace(ITEM_TYPE::REDUCE_HP, 1);
    ItemData& booster = Item(ITEM_TYPE::REDUCE_HP);
    booster.saveData->count = 1;

    // The free use halves 9999 to 5000, rounding up, and leaves the stock at 1. The second takes
    // the one in stock and halves 5000 to 2500. The third finds neither, so nothing changes.
    for (const auto& [stock, hp] : {std::pair(1, 5000), {0, 2500}, {0, 2500}}) {
        m_game->UseItem(booster);
        EXPECT_EQ(booster.saveData->count, stock);
        EXPECT_EQ(BoardTiles::BrickAt(0, 6)->hp, hp);
    }
}

TEST_F(StageFlow, AKeyEndsTheVolleyOneSecondLater) {
    Play(Map().Brick(5, 4, 1, BrickEvent::key));
    Shoot(90);
    ASSERT_TRUE(RunUntil([&] { return Flying() == 0; }, 1));
    // 0.9 s and then 1.1 s after the balls are gone lie on either side of the one-second delay.
    RunSeconds(0.9);
    EXPECT_EQ(State(), SHOT);
    RunSeconds(0.2);
    EXPECT_EQ(State(), NEXT_ROUND);
}

TEST_F(StageFlow, AVolleyEndsOnceHoweverManyThingsEndIt) {
    const auto key = [&](int column) { return [this, column] { Break(column, 4); }; };
    const Action recall = [&] { m_game->RetrieveBall(); };
    const std::pair<Action, Action> cases[] = {{key(1), key(2)}, {key(1), recall}, {recall, key(1)}, {recall, recall}};
    for (const auto& [first, second] : cases) {
        Play(Map().Brick(1, 4, 1, BrickEvent::key).Brick(2, 4, 1, BrickEvent::key));
        m_states.clear();
        Shoot(60);
        first();
        // Shorter than the second that a key waits, so after a key the other ending arrives while
        // the first is still pending.
        RunSeconds(0.3);
        second();
        RunSeconds(4);
        EXPECT_EQ(m_states, (std::vector{SHOT, NEXT_ROUND, CHECK, READY}));
        EXPECT_EQ(RowsDropped(), 1);
    }
}

TEST_F(StageFlow, AnUndoCancelsAKeysDelayAndTakesBackGemsAndTheLauncher) {
    Play(Map().Brick(1, 2, 1, BrickEvent::key).Brick(1, 3, 1, BrickEvent::gems).Brick(1, 4, 1, BrickEvent::gems));
    const int coins = Player().coin;
    Shoot(80);
    Break(1, 3);
    Break(1, 4);
    RunSeconds(2);
    EXPECT_GE(Player().coin, coins + 2);
    EXPECT_LE(Player().coin, coins + 6);

    // The key starts its delay and the undo follows before another frame runs, so the 3 s below
    // would reveal a round that was still due.
    Break(1, 2);
    EXPECT_NE(LauncherX(), 0);
    m_game->RestoreStage();
    RunSeconds(3);
    EXPECT_EQ(State(), READY);
    EXPECT_EQ(TimesSet(NEXT_ROUND), 0);
    EXPECT_EQ(LauncherX(), 0);
    EXPECT_EQ(Player().coin, coins);
    EXPECT_EQ(Data::Ingame::score, 60) << "the score stays";
}

TEST_F(StageFlow, AnUndoPaidForWithTheVolleysOwnGemsLeavesNoDebt) {
    Play(Map().Brick(1, 3, 1, BrickEvent::gems));
    Shoot(20);
    Break(1, 3);
    ASSERT_TRUE(RunUntil([] { return Data::Ingame::roundGem > 0; }, 2));
    // As if the price had used up the gems just won: with nothing left to take back, the balance
    // has to stop at 0.
    Player().coin = 0;
    m_game->RestoreStage();
    EXPECT_EQ(State(), READY);
    EXPECT_EQ(Player().coin, 0);
}

TEST_F(StageFlow, TheAlertComesOneRoundBeforeTheDeath) {
    Play(Map().Brick(1, 2, kTough));
    WasteShot();
    ASSERT_TRUE(Reaches(READY));
    EXPECT_TRUE(IsShown("m_objAlertDie"));
    Die();
    EXPECT_FALSE(IsShown("m_objAlertDie"));
}

TEST_F(StageFlow, AContinueTakesThreeLinesAndMayClearTheLevel) {
    // After the fatal round these bricks stand in rows 0, 1 and 3. The continue removes all three,
    // so the empty row 2 does not count as a line. The last one is a key, whose removal must not
    // start another round.
    const TestMap threeLines = TestMap(11).Brick(1, 1, kTough).Brick(1, 2, kTough).Brick(1, 4, 1, BrickEvent::key);
    for (const auto& [map, outcome] :
         {std::pair(TestMap(threeLines).Brick(0, 6, kTough), READY), {threeLines, CLEAR}}) {
        Play(map);
        Die();
        RunSeconds(1.5);
        UI().CloseAllPopup();
        Controller::Ingame::ChangeState(RETRY);
        RunSeconds(3);
        EXPECT_EQ(State(), outcome);
        // The tough brick went from row 6 to row 5 in the fatal round; a further round would put
        // it in row 4.
        EXPECT_EQ(BoardTiles::BrickAt(0, 5) != nullptr, outcome == READY) << "the board has not moved again";
    }
}

TEST_F(StageFlow, ALevelIsLostWhenNoContinueIsLeft) {
    const struct {
        MISSION_TYPE mission;
        bool hasAdvertisement;
        int paid;
        bool isLost;
    } cases[] = {{MISSION_TYPE::BRICK, true, 5, false},
                 {MISSION_TYPE::BRICK, false, 4, false},
                 {MISSION_TYPE::BRICK, false, 5, true},
                 {MISSION_TYPE::DYNAMITE, true, 0, true}};
    for (const auto& [mission, hasAdvertisement, paid, isLost] : cases) {
        Play(Map().Brick(1, 1, kTough));
        Data::Ingame::mission = mission;
        Data::Ingame::isEnableContinueAds = hasAdvertisement;
        Data::Ingame::continueGemCount = paid;
        // A lost level sets this flag in its record, so clearing it first makes it the sign of a
        // loss.
        Controller::Level::SetEnableAdsSplash(false);
        Die();
        RunSeconds(1.1);
        EXPECT_EQ(Data::Level::GetLevelData(kPlainLevel)->saveData->enableAdsSplash, isLost);
    }
}

TEST_F(StageFlow, TheFirstOutcomeStands) {
    SkipLevels(1);
    Play(Map().Brick(1, 1, kTough));
    Die();
    m_game->ClearEventMap();
    RunSeconds(6);
    EXPECT_EQ(State(), DIE);
    EXPECT_EQ(SavedState(), LOCK_STATE::OPEN);

    Play(Map().Brick(1, 1, kTough));
    // The death above is still in the list and would spoil the count of DIE.
    m_states.clear();
    WasteShot();
    m_game->ClearEventMap();
    m_game->FailedEventMap();
    ASSERT_TRUE(Reaches(CLEAR));
    EXPECT_EQ(TimesSet(DIE), 0) << "though a brick has reached the floor meanwhile";
}

TEST_F(StageFlow, NoRoundGoesOnAfterADeathOrARelease) {
    for (const GAME_STATE end : {DIE, Release}) {
        Play(Map());
        Shoot(80);
        RunSeconds(0.5);
        m_states.clear();
        Controller::Ingame::ChangeState(end);
        RunSeconds(6);
        // Even an explicit READY has to be refused after the end.
        Controller::Ingame::ChangeState(READY);
        EXPECT_EQ(m_states, std::vector{end});
        EXPECT_EQ(RowsDropped(), 0);
    }
}

TEST_F(StageFlow, AnEnergyPointStillFlyingAtARestartDoesNotChargeTheNextStage) {
    Play(Map().Buff(5, 9, BUFF_TYPE::SPLASH_ENERGY));
    Shoot(90);
    ASSERT_TRUE(RunUntil([] { return BoardTiles::IsEmpty(5, 9); }, 1));
    Controller::Ingame::ChangeState(Release);
    ASSERT_TRUE(Controller::Ingame::InitData());
    RunSeconds(2);
    EXPECT_EQ(Data::Ingame::splashEnergyCount, 0);
}

}  // namespace
