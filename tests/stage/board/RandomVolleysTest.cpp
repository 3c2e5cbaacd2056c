// Plays thousands of seeded volleys in the real stage, on boards that hold everything at once.

#include "data/board/BrickKinds.h"
#include "data/views/BallData.h"
#include "stage/board/BallWatch.h"
#include "stage/board/BoardAudit.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/RandomBoard.h"
#include "stage/effects/GameEffectManager.h"
#include "support/StageTest.h"

namespace {

namespace Ingame = Data::Ingame;

// For each of the seven widths at each of the two speeds: 10,080 in all.
#ifdef __SANITIZE_ADDRESS__
constexpr int kVolleys = 60;
#else
constexpr int kVolleys = 720;
#endif
constexpr int kFewestBalls = 1;
constexpr int kMostBalls = 40;
constexpr double kFrameRates[] = {20, 50, 60, 144};
// By then the game itself suggests the recall: deflectors and gates can keep a ball up for ever.
constexpr double kPatienceSeconds = 15;

bool IsAtRest() {
    return Ingame::m_state == GAME_STATE::READY || Ingame::m_state == GAME_STATE::CLEAR ||
           Ingame::m_state == GAME_STATE::DIE;
}

class RandomVolleys : public StageTest, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    void StartBoard() {
        if (m_watch) m_buffCrossings += m_watch->BuffCrossings();
        m_watch.reset();
        if (m_game) Controller::Ingame::ChangeState(GAME_STATE::Release);
        Data::User::Local().isShowSplashTutorial = true;
        const int skin = m_random.Range(0, static_cast<int>(Data::Ball::ballDatas.size()));
        for (const BallData& ball : Data::Ball::ballDatas) ball.saveData->isSelect = ball.index == skin;
        Play(RandomBoard(m_columns, m_random));
        m_effects = Scenes::Find<GameEffectManager>();
        m_watch.emplace(Balls());
        ASSERT_TRUE(BoardAgrees(Bricks().GetNode()));
    }

    // A booster may break a key or the last brick, and so end the round without a shot.
    void UseBooster() {
        constexpr ITEM_TYPE kBoosters[] = {ITEM_TYPE::REDUCE_HP, ITEM_TYPE::REMOVE_LASTLINE, ITEM_TYPE::GUADIAN_BRICK};
        Bricks().ApplyItem(kBoosters[m_random.Range(0, 3)], Balls().GetStartBallPosi());
        ASSERT_TRUE(RunUntil([&] { return !m_effects->IsAnyEffect(); }));
        RunSeconds(1.1);
        ASSERT_TRUE(RunUntil(IsAtRest, 30));
    }

    void ShootAtRandom() {
        Player().additiveBall = m_random.Range(kFewestBalls, kMostBalls + 1) - ConstData::baseBallCount -
                                Data::Ball::GetSelectBall()->addBallCount;
        Controller::Ingame::SetBuffBall(0);
        Balls().SetReady();
        if (Chance(0.1f)) Controller::Ingame::SetSplash(/*isEnable=*/true, /*isAds=*/true);

        // Every tenth shot runs along the grid, where balls meet seams and corners head on.
        const float degrees = Chance(0.1f) ? 45.f * m_random.Range(1, 4) : m_random.Range(3.f, 177.f);
        Balls().ShotBall(Balls().GetStartBallPosi() + Vec3(DirectionAt(degrees), 0));
        Controller::Ingame::ChangeState(GAME_STATE::SHOT);
        if (m_isSpedUp) Balls().SpeedUp();
    }

    // The rule for double contacts goes by frames, so their rate varies too.
    bool LetFly(double seconds) {
        const double frame = 1 / kFrameRates[m_random.Range(0, int{std::size(kFrameRates)})];
        for (; seconds > 0 && !IsAtRest(); seconds -= frame) m_engine->RunFrame(frame);
        return IsAtRest();
    }

    void PlayVolley() {
        m_watch->StartVolley();
        ShootAtRandom();
        const std::string boardOfTheShot = DescribeBoard();
        std::vector<GAME_STATE> states;
        const Subscription listener = Controller::Ingame::m_eventChangeGameState.Subscribe([&] {
            EXPECT_TRUE(Ingame::m_state != GAME_STATE::NEXT_ROUND || Balls().FlyingBalls().empty());
            states.push_back(Ingame::m_state);
        });
        const auto ends = [&] { return std::ranges::count(states, GAME_STATE::NEXT_ROUND); };

        // The player may step in at any moment, also when the volley is as good as over.
        const bool isInterrupted = Chance(0.4f);
        const bool isUndo = isInterrupted && Chance(0.7f);
        if (!LetFly(isInterrupted ? m_random.Range(0.f, 2.5f) : kPatienceSeconds)) {
            isUndo ? m_game->RestoreStage() : m_game->RetrieveBall();
            if (isUndo && Ingame::m_state == GAME_STATE::READY) {
                ++m_undos;
                EXPECT_LE(ends(), 1);
                EXPECT_EQ(DescribeBoard(), boardOfTheShot);
                EXPECT_TRUE(BoardAgrees(Bricks().GetNode()));
                // Nothing of the undone volley may still happen, whether or not the next shot comes at once.
                states.clear();
                if (Chance(0.3f)) RunSeconds(1.1);
                EXPECT_TRUE(states.empty());
                EXPECT_EQ(DescribeBoard(), boardOfTheShot);
                return;
            }
            ASSERT_TRUE(RunUntil(IsAtRest, 30)) << "the round never ends";
        }
        EXPECT_EQ(ends(), 1);
        EXPECT_TRUE(BoardAgrees(Bricks().GetNode()));
    }

    bool Chance(float share) { return m_random.Value() < share; }

    const int m_columns = std::get<int>(GetParam());
    const bool m_isSpedUp = std::get<bool>(GetParam());
    RandomGenerator m_random{static_cast<uint64_t>(m_columns * 2 + m_isSpedUp)};
    GameEffectManager* m_effects = nullptr;
    std::optional<BallWatch> m_watch;
    int m_undos = 0;
    int m_buffCrossings = 0;
};

TEST_P(RandomVolleys, KeepTheBallsAndTheBoardInOrder) {
    for (int volley = 0; volley < kVolleys && !HasFailure();) {
        SCOPED_TRACE(testing::Message() << "volley " << volley);
        if (!m_game || Ingame::m_state != GAME_STATE::READY || Chance(0.03f)) {
            StartBoard();
        } else if (Chance(0.05f)) {
            UseBooster();
        } else {
            PlayVolley();
            EXPECT_EQ(m_watch->Fault(), "");
            ++volley;
        }
    }
    if (HasFailure()) return;
    EXPECT_GT(m_undos, kVolleys / 20);
    EXPECT_GT(m_buffCrossings + m_watch->BuffCrossings(), kVolleys);
}

INSTANTIATE_TEST_SUITE_P(Stage, RandomVolleys, testing::Combine(testing::Range(9, 16), testing::Bool()),
                         [](const auto& run) {
                             return std::to_string(std::get<int>(run.param)) + "Columns" +
                                    (std::get<bool>(run.param) ? "SpedUp" : "");
                         });

}  // namespace
