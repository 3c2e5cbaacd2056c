/*
 * Runs the round end on a board without balls and checks where the tiles come to rest. A test lays
 * out a map, plays it, calls EndRound and reads the grid through Hp and BuffAt. Rows count upwards
 * from 0, so sinking takes 1 from y. On these nine columns row 9 is the top, and higher bricks
 * wait in the queues.
 */
#include "stage/board/BoardAloneTest.h"
#include "stage/buffs/GameBuffItem.h"

namespace {

using enum BUFF_TYPE;
using BoardRounds = BoardAloneTest;
using Event = BRICK_EVENT_TYPE;
using Shape = BRICK_SHAPE;

TEST_F(BoardRounds, StacksSinkTogetherAndRestOnWhatCannotMove) {
    TestMap map;
    map.Brick(0, 4, 1).Brick(0, 5, 2).Brick(0, 6, 3);
    map.Brick(1, 4, 4, Event::fix).Brick(1, 5, 5);
    map.Shape(2, 4, 6, Shape::unbreakable).Buff(2, 5, ADD_BALL_1);
    map.Shape(3, 4, 0, Shape::tele).Shape(3, 5, 7, Shape::square, {2, 2});
    map.Shape(5, 5, 8, Shape::square, {2, 2}).Brick(6, 7, 9);
    Play(map);
    ASSERT_TRUE(EndRound());

    // Column 0 sinks by one, while the fixed brick and the unbreakable one hold up what lies on
    // them. The 2 by 2 brick from (3, 5) rests with one column on the tele shape, so (4, 4) under
    // its other half stays empty.
    const struct {
        int x, y, hp;
    } expected[] = {{0, 3, 1}, {0, 4, 2}, {0, 5, 3}, {1, 4, 4}, {1, 5, 5}, {2, 4, 6},
                    {4, 4, 0}, {4, 6, 7}, {5, 4, 8}, {6, 5, 8}, {6, 6, 9}};
    for (const auto& [x, y, hp] : expected) EXPECT_EQ(Hp(x, y), hp) << x << ", " << y;
    EXPECT_TRUE(BuffAt(2, 5));
}

TEST_F(BoardRounds, TheRescueMapAndItsMarginStopBricksButNotBuffs) {
    TestMap map;
    map.em = {.i = 1, .t = EVENT_MAP_TYPE::BEAUTY, .x = 2, .y = 2, .s = 2};
    Play(map.Brick(1, 6, 1).Brick(2, 6, 2).Buff(3, 6, ADD_BALL_1).Brick(5, 6, 3).Brick(6, 6, 4));
    ASSERT_TRUE(EndRound());
    // Columns 2 and 5 are held in row 6, while 1 and 6 just outside sink to row 5.
    EXPECT_EQ((std::array{Hp(1, 5), Hp(2, 6), Hp(5, 6), Hp(6, 5)}), (std::array{1, 2, 3, 4}));
    EXPECT_TRUE(BuffAt(3, 5));
}

TEST_F(BoardRounds, AnEmptyLowerBoardKeepsSteppingUntilATileIsInPlay) {
    // One round end takes two steps here, 9 to 7 and 11 to 9. The brick from 12 gets to 10, still
    // above the board, and is not counted.
    Play(TestMap().Brick(4, 9, 1).Brick(4, 11, 2).Brick(4, 12, 3));
    ASSERT_TRUE(EndRound());
    EXPECT_EQ(Hp(4, 7), 1);
    EXPECT_EQ(Hp(4, 9), 2);
    EXPECT_EQ(BrickCount(), 2);
}

TEST_F(BoardRounds, TouchedAndFallenBuffsGoAndABrickOnTheLineKills) {
    // The brick goes from row 2 to 1, which alerts, and then to 0, which kills.
    Play(TestMap().Brick(0, 2, 5).Buff(1, 1, ADD_BALL_1).Buff(2, 5, LASER_X).Buff(3, 5, LASER_X));
    m_board->OnCollisionBuff(*BuffAt(2, 5));
    EXPECT_FALSE(m_board->IsAlertDie());
    ASSERT_TRUE(EndRound());
    EXPECT_EQ(BoardTiles::All<GameBuffData>(), std::vector{BuffAt(3, 4)});
    EXPECT_TRUE(m_board->IsAlertDie());
    EXPECT_FALSE(m_board->IsDie());

    ASSERT_TRUE(EndRound());
    EXPECT_TRUE(m_board->IsDie());
}

TEST_F(BoardRounds, OnlyBreakingMissionsAreClearedAndQueuedBricksCount) {
    Play(TestMap().Brick(0, 5, 1).Brick(1, 10, 1).Shape(2, 5, 1, Shape::unbreakable));
    Hit(0, 5);
    EXPECT_FALSE(m_board->IsClear());
    ASSERT_TRUE(EndRound());
    Hit(1, 9);
    EXPECT_TRUE(m_board->IsClear());
    Data::Ingame::mission = MISSION_TYPE::GIRL;
    EXPECT_FALSE(m_board->IsClear());
}

TEST_F(BoardRounds, AGateLeadsToItsExitOnlyWhileThatIsOnTheBoard) {
    Play(TestMap().Buff(0, 6, GATE_02_ENTER).Buff(4, 1, GATE_02_EXIT).Buff(5, 6, GATE_01_EXIT));
    const Ref<GameBuffItem> entry = BuffAt(0, 6)->buffItem;
    EXPECT_EQ(entry->m_transGateOut, &BuffAt(4, 1)->buffItem->GetNode());
    ASSERT_TRUE(EndRound());
    EXPECT_FALSE(entry->m_transGateOut);
}

TEST_F(BoardRounds, TheRoundEndNeverRunsTwiceAtATimeNorGoesOnAfterTheStage) {
    Play(TestMap().Brick(0, 6, 1));
    EventCounter changes(Controller::Ingame::m_eventChangeGameState);
    m_board->SetNextRound();
    RunFrames(5);
    // This call comes while the first is still under way; the brick must sink one row, not two.
    m_board->SetNextRound();
    RunSeconds(2);
    EXPECT_EQ(Hp(0, 5), 1);
    EXPECT_EQ(changes.Take(), 1);

    for (const GAME_STATE end : {GAME_STATE::CLEAR, GAME_STATE::DIE, GAME_STATE::Release}) {
        Controller::Ingame::ChangeState(GAME_STATE::INIT);
        m_board->SetNextRound();
        Controller::Ingame::ChangeState(end);
        RunSeconds(2);
        EXPECT_EQ(Data::Ingame::m_state, end);
    }
}

TEST_F(BoardRounds, ABigBrickWaitsForAllItsColumnsAndEntersAsOnePiece) {
    TestMap map;
    // The fixed brick blocks one of the big brick's two columns. The brick from row 13 waits
    // behind it and is in row 9 after the four later steps.
    map.Shape(8, 3, 1, Shape::unbreakable).Brick(3, 9, 1, Event::fix);
    Play(map.Shape(2, 10, 50, Shape::square, {2, 3}).Brick(2, 13, 7));
    ASSERT_TRUE(EndRound());
    EXPECT_EQ(Hp(2, 9), 0);

    Hit(3, 9);
    for (int bottom = 9; bottom >= 6; --bottom) {
        ASSERT_TRUE(EndRound());
        EXPECT_EQ(Hp(2, bottom), 50);
        EXPECT_EQ(Hp(3, bottom - 1), 0);
    }
    EXPECT_EQ(Hp(2, 9), 7);
}

TEST_F(BoardRounds, ABigBrickBrokenWhileEnteringLeavesNothingBehindUnlessUndone) {
    for (const bool isUndone : {false, true}) {
        Play(TestMap().Shape(8, 3, 1, Shape::unbreakable).Shape(2, 9, 1, Shape::square, {2, 2}));
        Hit(3, 9);
        if (isUndone) m_board->RestoreStage();
        ASSERT_TRUE(EndRound());
        // The upper half was still queued when the brick broke. Undone, it comes back with four
        // tiles, which makes 5 with the unbreakable one.
        EXPECT_EQ(BoardTiles::All().size(), isUndone ? 5 : 1);
    }
}

}  // namespace
