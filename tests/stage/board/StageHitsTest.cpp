// What one real ball, shot straight up the middle column, sets off in the real stage.

#include "data/board/BrickKinds.h"
#include "stage/board/BoardAudit.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/TestMap.h"
#include "support/StageTest.h"

namespace {

using enum BUFF_TYPE;

class StageHits : public StageTest {
protected:
    // Every map gets a brick out of the way, so that the level goes on.
    void PlayRound(TestMap map) {
        Player().additiveBall = 1 - ConstData::baseBallCount;
        Play(map.Brick(0, 9, 1));
        Shoot(90);
        ASSERT_TRUE(Reaches(GAME_STATE::NEXT_ROUND));
        ASSERT_TRUE(RunUntil([] { return State() == GAME_STATE::READY || State() == GAME_STATE::CLEAR; }));
        EXPECT_TRUE(BoardAgrees(Bricks().GetNode()));
    }
};

TEST_F(StageHits, EachBuffGivesWhatItShowsAndOnlyGatesOutlastTheRound) {
    const struct {
        BUFF_TYPE type;
        int balls = 0, energy = 0, damage = 0;
        size_t left = 0;
    } cases[] = {{ADD_BALL_1, 1},
                 {ADD_BALL_2, 2},
                 {ADD_BALL_3, 3},
                 {ADD_BALL_4, 4},
                 {ADD_BALL_5, 5},
                 {.type = SPLASH_ENERGY, .energy = 1},
                 {.type = LASER_LEFTRIGHT, .damage = 2},  // On the way up, and on the way down.
                 {MOVING_BAR},
                 {.type = GATE_03_ENTER, .left = 1},
                 {.type = GATE_03_EXIT, .left = 1}};
    for (const auto& [type, balls, energy, damage, left] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        PlayRound(TestMap().Buff(4, 6, type).Brick(4, 8, 9).Brick(8, 6, 9));
        EXPECT_EQ(Data::Ingame::addBallWithBuff, balls);
        EXPECT_EQ(Data::Ingame::splashEnergyCount, energy);
        EXPECT_EQ(BoardTiles::BrickAt(8, 5)->hp, 9 - damage);
        EXPECT_EQ(BoardTiles::All<GameBuffData>().size(), left);
    }
}

TEST_F(StageHits, TheRoundWaitsForTheBigBombAndForMissiles) {
    PlayRound(TestMap().Shape(4, 5, 1, BRICK_SHAPE::bomb, {2, 2}).Brick(8, 6, 99));
    EXPECT_EQ(State(), GAME_STATE::CLEAR);

    PlayRound(TestMap().Brick(4, 2, 1, BRICK_EVENT_TYPE::missile).Brick(8, 9, 99));
    EXPECT_EQ(State(), GAME_STATE::CLEAR);
}

}  // namespace
