// The bot's model repeats the game's rules and measures. These tests hold the two together.
#include <fmt/core.h>

#include "engine/core/Time.h"
#include "playtest/bot/ModelPlay.h"
#include "playtest/bot/ModelVolley.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/RandomBoard.h"
#include "support/StageTest.h"

namespace {

// Touches tiles of the running game directly, with no ball in flight, so that a model can be given
// the very same touches.
class ModelTest : public StageTest {
protected:
    /// Until the board has moved on.
    void FinishRound() {
        // A level that has ended does not get ready again, so waiting for READY alone would run
        // into the time limit. A failure here leaves only this method, and the test goes on.
        ASSERT_TRUE(RunUntil([] { return State() == GAME_STATE::READY || Controller::Ingame::HasEnded(); }, 60));
    }

    // The cell must hold a brick or a buff: when there is no brick, the buff is used without a
    // check. The caller asks the model first and skips empty cells.
    void TouchInGame(IVec2 cell) {
        if (const auto brick = BoardTiles::BrickAt(cell.x, cell.y)) return Bricks().OnCollisionBrick(*brick);
        Bricks().OnCollisionBuff(*Data::Ingame::m_arrayTiles.Get<GameBuffData>(cell.x, cell.y));
    }
};

// Draws the board as text with the top row first, so that a failed comparison prints both boards.
// A shielded brick with 7 hit points reads "# 7", a buff starts with an o, and an empty cell is a
// dot.
std::string PictureOf(const ModelBoard& board) {
    std::string picture = fmt::format("{} balls, {} hit points", board.m_balls, board.HitPointsLeft());
    for (int y = board.Rows() - 1; y >= 0; --y) {
        picture += '\n';
        for (int x = 0; x < board.Columns(); ++x) {
            const int index = board.At({x, y});
            const ModelTile* tile = index == ModelBoard::kNoTile ? nullptr : &board.Tiles()[index];
            picture += tile ? fmt::format("{}{:2}",
                                          tile->IsBuff()     ? 'o'
                                          : tile->isShielded ? '#'
                                                             : ' ',
                                          tile->hp)
                            : "  .";
        }
    }
    return picture;
}

/// Without what depends on chance, on a room or on how long a blast takes.
TableMap PredictableBoard(int columns, RandomGenerator& random) {
    using enum BRICK_EVENT_TYPE;
    TableMap map = RandomBoard(columns, random);
    for (TableGameBrick& brick : map.br) {
        if (std::ranges::count(std::array{missile, lightning, laser, event_a, event_b, event_c}, brick.e))
            brick.e = NONE;
        // So many hit points make it unlikely that scattered touches set a bomb off, yet bombs
        // stay on the board and take part in the comparison.
        if (brick.t == BRICK_SHAPE::bomb) brick.hp = 999;
    }
    return map;
}

TEST_F(ModelTest, HitsAndDescentLeaveTheSameBoardAsInTheGame) {
    constexpr int kRounds = 12;
    constexpr int kTouchesPerRound = 400;
    RandomGenerator random;
    for (const int columns : {9, 10, 11, 11, 12, 13, 14, 15}) {
        const TableMap map = PredictableBoard(columns, random);
        Play(map);
        // This model lives through all rounds, so that small differences would add up and show.
        ModelBoard fromTheStart(map, MISSION_TYPE::BRICK);
        for (int round = 0; round < kRounds && State() == GAME_STATE::READY; ++round) {
            // This one is read from the game at the start of each round. When it alone differs,
            // the fault lies in reading the game and not in the rules.
            ModelBoard fromThisRound = ModelBoard::InPlay({});
            for (int touch = 0; touch < kTouchesPerRound && !fromTheStart.IsRecalled(); ++touch) {
                // Mostly low down, or the level would be lost before its queues have been seen.
                const IVec2 cell(random.Range(0, columns), random.Range(0, random.Range(1, fromTheStart.Rows() + 1)));
                if (fromTheStart.At(cell) == ModelBoard::kNoTile) continue;
                TouchInGame(cell);
                // Each model is asked for its own index, as the same tile need not have the same
                // index in both.
                for (ModelBoard* model : {&fromTheStart, &fromThisRound}) model->Touch(model->At(cell));
            }
            // When no touch has recalled the balls, the round has to be ended by hand.
            if (!fromTheStart.IsRecalled()) Balls().RetrieveBall();
            // FinishRound accepts READY, the state in which the round began, so without this time
            // it could return before the board has moved.
            RunSeconds(1.1);
            FinishRound();

            for (ModelBoard* model : {&fromTheStart, &fromThisRound}) {
                model->EndRound();
                ASSERT_EQ(PictureOf(*model), PictureOf(ModelBoard::InPlay({})))
                    << columns << " columns, round " << round;
                EXPECT_EQ(model->GetVerdict() == ModelBoard::Verdict::Lost, State() == GAME_STATE::DIE);
            }
            // Only the model from the start has seen every touch of the level, so only its score
            // can match.
            EXPECT_EQ(fromTheStart.Score(), Data::Ingame::score);
        }
    }
}

TEST_F(ModelTest, VolleysDoAboutTheSameDamageAndTakeAboutAsLongAsInTheGame) {
    for (const int columns : {9, 15}) {
        // Shapes in turn, with gaps that let the balls in among them.
        TableMap map{.h = Board::RowsFor(columns), .w = columns};
        // Fills the upper half. As both widths are odd, steps of two cells shift by one from row
        // to row and give a chequerboard: with 9 columns and 10 rows the cells are 45, 47 and so
        // on up to 89.
        for (int cell = columns * map.h / 2; cell < columns * map.h; cell += 2) {
            map.br.push_back({.x = cell % columns,
                              .y = cell / columns,
                              .hp = 30,
                              .w = 1,
                              .h = 1,
                              .t = static_cast<BRICK_SHAPE>(cell % 5),
                              .e = BRICK_EVENT_TYPE::NONE});
        }
        Play(map);
        const ModelBoard start(map, MISSION_TYPE::BRICK);

        // In both sums x is the damage and y the seconds.
        Vec2 inGame(0);
        Vec2 inModel(0);
        // The 23 shots go from 12 to 166 degrees.
        for (float degrees = 12; degrees < 170; degrees += 7) {
            // Each shot meets the full board: the model is copied anew, and the game is restored
            // after its shot.
            ModelBoard model = start;
            const float seconds = ModelVolley::Shoot(model, degrees);
            inModel += Vec2(start.HitPointsLeft() - model.HitPointsLeft(), seconds);

            const double shotAt = Time::Now();
            Shoot(degrees);
            ASSERT_TRUE(Reaches(GAME_STATE::NEXT_ROUND));
            inGame += Vec2(start.HitPointsLeft() - ModelBoard::InPlay({}).HitPointsLeft(), Time::Now() - shotAt);
            m_game->RestoreStage();
            RunSeconds(1);
        }
        // Only the sums over all shots are compared. A single volley may differ more, as a small
        // deviation of a ball grows with each bounce.
        EXPECT_NEAR(inModel.x / inGame.x, 1, 0.1) << "damage on " << columns << " columns";
        EXPECT_NEAR(inModel.y / inGame.y, 1, 0.1) << "seconds on " << columns << " columns";
    }
}

TEST_F(ModelTest, ACarefulPlayerFiresTheGroupsInTheWinningOrderAndARandomOneOftenDoesNot) {
    using enum BRICK_EVENT_TYPE;
    TableMap map{.h = 13, .w = 11};
    for (const auto& [x, event] : {std::pair(1, event_a), {5, event_b}, {9, event_c}}) {
        // The three bricks differ only in their column and event, so hit points and shape favour
        // none of them.
        map.br.push_back({.x = x, .y = 8, .hp = 20, .w = 1, .h = 1, .t = BRICK_SHAPE::event_1, .e = event});
    }
    const ModelBoard board(map, MISSION_TYPE::GIRL, {3, 1});
    // Careful play may not fail once in its ten attempts, while random play has to stay below 40
    // in 100.
    EXPECT_EQ(ModelPlay::ClearRate(board, Aim::Skill::Careful, 10), 1);
    EXPECT_LT(ModelPlay::ClearRate(board, Aim::Skill::Random, 100), 0.4);
}

}  // namespace
