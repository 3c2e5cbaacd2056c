/*
 * Checks that undoing a volley brings back the board of the shot. Each test keeps the text of
 * DescribeBoard, hits bricks or takes buffs, and hands the text to ExpectUndoGives, which restores
 * board and effects and compares at once and again two seconds later.
 */
#include "stage/board/BoardAloneTest.h"
#include "stage/effects/GameEffectManager.h"

namespace {

using Event = BRICK_EVENT_TYPE;

class BoardUndo : public BoardAloneTest {
protected:
    // Undoes the volley, and looks again once anything still under way would have ended.
    void ExpectUndoGives(const std::string& board) {
        m_board->RestoreStage();
        m_effects->RestoreStage();
        for (const double seconds : {0.0, 2.0}) {
            RunSeconds(seconds);
            EXPECT_EQ(DescribeBoard(), board);
            EXPECT_TRUE(BoardAgrees(*m_stage));
        }
    }
};

TEST_F(BoardUndo, GivesBackBricksColoursAndBuffsAndTakesBackTheirBalls) {
    TestMap map;
    map.Brick(0, 5, 10).Shape(2, 5, 2, BRICK_SHAPE::square, {2, 2});
    Play(map.Buff(5, 5, BUFF_TYPE::ADD_BALL_3).Buff(6, 5, BUFF_TYPE::LASER_X));
    Hit(0, 5, 3);
    // This shot moves the point of return from 10 hit points to 7. The four later hits leave 3,
    // and the undo has to give 7.
    m_board->ShotBall();
    const std::string shot = DescribeBoard();

    Hit(0, 5, 4);
    Hit(3, 6, 2);
    m_board->AddRemoveBuff(*BuffAt(5, 5));
    Controller::Ingame::AddBuffBall(3);
    m_board->OnCollisionBuff(*BuffAt(6, 5));
    ExpectUndoGives(shot);
}

TEST_F(BoardUndo, TakesAwayNewLasersFlyingOrLandedEvenWhereABrickReturns) {
    for (const double flight : {0.0, 3.0}) {
        // The only free cell is the one that the laser brick leaves.
        Play(TestMap().Brick(4, 5, 1, Event::laser).Fill(9));
        const std::string shot = DescribeBoard();
        Hit(4, 5);
        RunSeconds(flight);
        // The new buff holds its cell in the grid from the start, even while its view still flies.
        ASSERT_TRUE(BuffAt(4, 5));
        ExpectUndoGives(shot);
    }
}

TEST_F(BoardUndo, ShutsTheLocksThatTheVolleysKeyOpenedOrIsFlyingTo) {
    for (const double flight : {0.2, 0.8}) {
        Play(TestMap().Brick(1, 5, 1, Event::key).Brick(6, 5, 5, Event::locks));
        const std::string shot = DescribeBoard();
        Hit(1, 5);
        RunSeconds(flight);
        ExpectUndoGives(shot);
    }
}

TEST_F(BoardUndo, KeepsWhatABoosterDidBeforeTheShot) {
    Play(TestMap().Brick(0, 6, 40).Brick(4, 6, 2, Event::bomb).Buff(5, 6, BUFF_TYPE::LASER_X));
    ASSERT_TRUE(EndRound());
    m_board->ApplyItem(ITEM_TYPE::REDUCE_HP, {});
    const std::string boosted = DescribeBoard();
    ExpectUndoGives(boosted);

    m_board->ShotBall();
    // The booster brought 40 down to 20 and these hits leave 17; the undo must stop at 20.
    Hit(0, 5, 3);
    ExpectUndoGives(boosted);
    EXPECT_EQ(Hp(0, 5), 20);
}

}  // namespace
