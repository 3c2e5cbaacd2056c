/*
 * Checks the effect manager over whole runs of its effects: when they complete, whether the round
 * has to wait for them, and that they clear themselves away. Effects that take a completion are
 * listed once with their expected durations, and several tests walk through that list. Counting
 * the manager's components before and after shows whether anything was left behind. Completions
 * often read an effect's position, since the effect still exists at that moment.
 */
#include <gmock/gmock.h>

#include "engine/render/SceneRenderer.h"
#include "engine/text/Text.h"
#include "stage/effects/EffectAppearBomb.h"
#include "stage/effects/EffectBrickExplosion.h"
#include "stage/effects/EffectBuffAddBall.h"
#include "stage/effects/EffectGetGem.h"
#include "stage/effects/EffectGetSplashPoint.h"
#include "stage/effects/EffectMissile.h"
#include "stage/effects/EffectsTest.h"

namespace {

using testing::ElementsAre;

class GameEffectManagerTest : public EffectsTest {
protected:
    struct Tracked {
        std::string name;
        std::function<void(Action)> show;
        /// How long the round has to wait for it.
        double least, most;
    };

    std::vector<Tracked> TrackedEffects() {
        const auto missile = [this](Action done) {
            // The missile reports the brick it hit, so its callback is wrapped to fit the plain
            // completion the list uses.
            m_effects.ShowMissileEffect(0, 5, *BrickAt(8, 5), [done](BaseBrickData&) { done(); });
        };
        const auto laser = [this](Action done) { m_effects.ShowEffectAddLser(BUFF_TYPE::LASER_X, 1, 9, 6, 2, done); };
        return {
            {"missile", missile, 1.3, 1.8},
            {"gem", [this](Action done) { m_effects.ShowEffectGetGem(2, 4, done); }, 1.2, 1.2},
            {"energy", [this](Action done) { m_effects.ShowEffectGetSplashPoint(5, 9, done); }, 0.79, 0.8},
            {"laser", laser, 0.6, 0.6},
            {"bomb", [this](Action done) { m_effects.ShowBigBombEffect(3, 6, done); }, 0.29, 0.3},
            {"gift", [this](Action done) { m_effects.ShowGiftEffect(0, 0, done); }, 0.62, 0.8},
        };
    }

    void ShowEveryOneShot(const BaseBrickData& brick) {
        m_effects.ShowBlockExplosion(brick);
        m_effects.ShowBlockForceExplosion(brick);
        m_effects.ShowScoreEffect(brick, 30);
        m_effects.ShowReduceHpEffect(brick, 5);
        m_effects.ShowBoomExplosion(brick);
        // The line explosion needs the data of a normal brick, so the brick passed in must be of
        // such a kind. The square that BrickAt makes by default is one.
        m_effects.ShowBoomLineExplosion(*brick.As<GameNormalBrickData>());
        m_effects.ShowBoomCrossExplosion(brick, true);
        m_effects.ShowKeyOpenEvent(brick);
        m_effects.ShowBigBombEffect(brick);
        m_effects.ShowLaserEffect(brick.posiX, brick.posiY, BUFF_TYPE::LASER_LEFTRIGHT);
        m_effects.ShowMissileExplosionEffect(brick.posiX, brick.posiY);
    }

    void DropIcon(int row, BUFF_TYPE type, EffectBuffAddBall::OnIcon onLanded = {}) {
        m_effects.ShowDropBuffAddBallEffect(*std::make_shared<GameBuffData>(0, row, type), onLanded);
    }
};

TEST_F(GameEffectManagerTest, TheRoundWaitsForATrackedEffectUntilItHasCompletedOnce) {
    const size_t parts = All<Component>().size();
    for (const Tracked& effect : TrackedEffects()) {
        SCOPED_TRACE(effect.name);
        std::vector<bool> trackedOnCompletion;
        effect.show([&] { trackedOnCompletion.push_back(m_effects.IsAnyEffect()); });

        const double seconds = SecondsUntil([&] { return !m_effects.IsAnyEffect(); });
        // The slack is 2.1 frames, or 0.035 seconds, taken once below and twice above. The energy,
        // listed as 0.79 to 0.8, may thus take from 0.755 to 0.87 seconds.
        EXPECT_GE(seconds, effect.least - kFrameSlack);
        EXPECT_LE(seconds, effect.most + 2 * kFrameSlack);
        // Exactly one completion is expected. The other effects still count as running while
        // theirs is called, but the laser has been released by then.
        EXPECT_THAT(trackedOnCompletion, ElementsAre(effect.name != "laser"));

        // The extra time would expose a second completion, and it lets remains that outlast the
        // tracked part disappear before the components are counted.
        RunSeconds(1.1);
        EXPECT_EQ(trackedOnCompletion.size(), 1);
        EXPECT_EQ(All<Component>().size(), parts);
    }
}

TEST_F(GameEffectManagerTest, NothingCompletesWhileTheGameIsPaused) {
    int completed = 0;
    for (const Tracked& effect : TrackedEffects()) effect.show([&] { ++completed; });
    // A few frames are run first so that the pause catches the effects in motion rather than
    // before they start.
    RunFrames(3);
    Time::SetScale(0);
    RunSeconds(3);
    EXPECT_EQ(completed, 0);

    Time::SetScale(1);
    RunSeconds(3);
    EXPECT_EQ(completed, 6);
}

TEST_F(GameEffectManagerTest, AnUndoCancelsAllButTheEnergy) {
    const size_t parts = All<Component>().size();
    std::vector<std::string> completed;
    for (const Tracked& effect : TrackedEffects()) {
        // The name is copied into the callback because the list is a temporary that ends with the
        // loop, while the completions run later.
        for (int i = 0; i < 2; ++i) effect.show([&, name = effect.name] { completed.push_back(name); });
    }
    DropIcon(12, BUFF_TYPE::ADD_BALL_1, [&](EffectBuffAddBall&) { completed.push_back("icon"); });
    // This is shorter than the quickest tracked effect, the bomb at about 0.29 seconds, so nothing
    // has completed when the undo comes.
    RunSeconds(0.2);

    m_effects.RestoreStage();
    EXPECT_TRUE(All<EffectTarget>().empty());
    EXPECT_TRUE(m_effects.IsAnyEffect());
    RunSeconds(3);
    // Both energies must finish after the undo, and no other effect, nor the icon, may report
    // anything.
    EXPECT_THAT(completed, ElementsAre("energy", "energy"));
    EXPECT_EQ(All<Component>().size(), parts);
}

TEST_F(GameEffectManagerTest, ACompletionMayUndoOrLeaveTheStage) {
    for (const Tracked& effect : TrackedEffects()) {
        // The undo runs from inside the effect's own completion, so the manager has to cope with
        // its effects being cleared during the call.
        effect.show([this] { m_effects.RestoreStage(); });
        EXPECT_TRUE(RunUntil([&] { return !m_effects.IsAnyEffect(); })) << effect.name;
    }
    // After the callback destroys the manager, m_effects no longer refers to a live object. The
    // Ref turns false instead, so the wait can test it.
    const Ref<GameEffectManager> manager = &m_effects;
    m_effects.ShowEffectGetGem(1, 1, [this] { Destroy(&m_effects); });
    EXPECT_TRUE(RunUntil([&] { return !manager; }));
}

TEST_F(GameEffectManagerTest, EnergyAndGemsReachTheirCountersOnEveryBoardWidth) {
    for (int columns = 9; columns <= 15; ++columns) {
        SetColumns(columns);
        Vec2 energy{0}, gem{0};
        m_effects.ShowEffectGetSplashPoint(columns - 1, 7,
                                           [&] { energy = All<EffectGetSplashPoint>()[0]->GetNode().WorldPosition(); });
        m_effects.ShowEffectGetGem(0, 3, [&] { gem = All<EffectGetGem>()[0]->GetNode().WorldPosition(); });
        RunSeconds(2);
        EXPECT_LT(Length(energy - Vec2(Part("gauge").WorldPosition())), 1e-3) << columns;
        EXPECT_LT(Length(gem - Vec2(Part("coin").WorldPosition())), 1e-3) << columns;
    }
}

TEST_F(GameEffectManagerTest, AMissileHitsTheMiddleOfItsBrickEvenIfTheBoardHasLetGoOfIt) {
    auto brick = BrickAt(4, 8);
    brick->centerX = 0.325f;
    brick->hp = 77;
    int hp = 0;
    Vec2 hit{0};
    m_effects.ShowMissileEffect(1, 1, *brick, [&](BaseBrickData& target) {
        hp = target.hp;
        hit = All<EffectMissile>()[0]->GetNode().LocalPosition();
    });
    // This gives up the test's own pointer and keeps a weak one. That the record has not expired
    // shows that the flying missile shares ownership of it.
    const std::weak_ptr<BaseBrickData> record = std::exchange(brick, nullptr);
    EXPECT_FALSE(record.expired());

    RunSeconds(3);
    EXPECT_EQ(hp, 77);
    // Column 4 lies at 4 * 0.65 = 2.6, and centerX adds 0.325 to give 2.925. Row 8 lies at 5.2.
    EXPECT_LT(Length(hit - Vec2(2.925f, 5.2f)), 1e-3);
}

TEST_F(GameEffectManagerTest, AShowerOfBallsThatAnotherCutsShortStillCompletesOnce) {
    std::vector<int> completed;
    for (const int shower : {1, 2, 3}) {
        m_effects.ShowAddBall(Vec3(0), [&, shower] { completed.push_back(shower); });
        // The first shower gets only 0.3 seconds before the second replaces it, while the others
        // run to their end. The first must still complete, once and before the second.
        RunSeconds(shower == 1 ? 0.3 : 3);
    }
    EXPECT_THAT(completed, ElementsAre(1, 2, 3));
}

TEST_F(GameEffectManagerTest, ABombGlidesToItsCellInHalfASecond) {
    auto* bomb = Instantiate<EffectAppearBomb>();
    bool hasArrived = false;
    bomb->ShowEffect(4, 2, [&] { hasArrived = true; });
    EXPECT_NEAR(SecondsUntil([&] { return hasArrived; }), 0.5, kFrameSlack);
    EXPECT_LT(Length(bomb->GetNode().LocalPosition() - Vec3(2.6f, 1.3f, 0)), 1e-3);
}

TEST_F(GameEffectManagerTest, EachAddBallIconLandsAndThenJoinsOnceHoweverOftenItIsCalled) {
    const Vec3 arrival{2, -4.5f, 0};
    std::vector<BUFF_TYPE> joined;
    const auto join = [&](BUFF_TYPE type) {
        joined.push_back(type);
        // The icon that joins is expected to be the first one left in the tree, which holds for
        // the second because the first has been removed by then.
        const Node& icon = All<EffectBuffAddBall>()[0]->GetNode();
        EXPECT_NEAR(icon.WorldPosition().x, arrival.x, 1e-3);
        EXPECT_NEAR(icon.LocalPosition().y, 0, 1e-3);
    };
    DropIcon(1, BUFF_TYPE::ADD_BALL_2);
    // This icon falls from a higher row and asks to join by itself as soon as it has landed. The
    // other has no landing callback and relies on the calls in the loop.
    DropIcon(12, BUFF_TYPE::ADD_BALL_5,
             [&](EffectBuffAddBall& icon) { m_effects.ShowSumBuffAddBallEffect(arrival, icon, join); });
    RunSeconds(0.2);
    EXPECT_FALSE(m_effects.IsAnyEffect());

    for (int frame = 0; frame < 90; ++frame) {
        // Calling this on each frame covers icons that are still falling, already landed or on
        // their way to join, and none may join twice.
        m_effects.ShowSumBuffAddBall(arrival, join);
        RunFrames();
    }
    EXPECT_THAT(joined, ElementsAre(BUFF_TYPE::ADD_BALL_2, BUFF_TYPE::ADD_BALL_5));
    EXPECT_TRUE(All<EffectBuffAddBall>().empty());
}

TEST_F(GameEffectManagerTest, TheShowerOfBallsCompletesOnceItHasPouredAndLingered) {
    bool isComplete = false;
    m_effects.ShowAddBall({1, -4.5f, 0}, [&] { isComplete = true; });
    // Each of its 31 waves waits for two frames.
    EXPECT_NEAR(SecondsUntil([&] { return isComplete; }), 62 / 60. + 0.5, kFrameSlack);
    EXPECT_FALSE(Part("m_objRoot").IsActive());
}

TEST_F(GameEffectManagerTest, ABrickBurstsIntoPiecesOfItsKind) {
    using enum BRICK_SHAPE;
    const std::tuple<BRICK_SHAPE, std::string, bool, bool> cases[] = {
        {circle, "EffectBrickExplosionGreen", true, false},
        {diamond, "EffectBrickExplosionGreen", false, true},
        {transparency, "EffectBrickExplosionYellow", true, false},
        {bomb, "EffectBrickExplosionGreen", false, false},
    };
    for (const auto& [shape, name, rectangles, triangles] : cases) {
        m_effects.ShowBlockExplosion(*BrickAt(2, 3, shape));
        // Earlier bursts are still in the tree, so the newest is taken from the end.
        const Node& burst = All<EffectBrickExplosion>().back()->GetNode();
        EXPECT_EQ(burst.Name(), name);
        EXPECT_EQ(burst.Find("m_objRectangle")->IsActive(), rectangles);
        EXPECT_EQ(burst.Find("m_objTriangle")->IsActive(), triangles);
    }
    // The loop includes MAX itself, which is no colour and must give null rather than a burst.
    for (int color = 0; color <= static_cast<int>(BRICK_COLOR_TYPE::MAX); ++color) {
        const auto type = static_cast<BRICK_COLOR_TYPE>(color);
        EXPECT_EQ(EffectBrickExplosion::GetEffectBrickExplosion(type) != nullptr, type != BRICK_COLOR_TYPE::MAX);
    }
}

TEST_F(GameEffectManagerTest, OneShotEffectsShareTheirDrawCallsHoldNothingUpAndClearThemselvesAway) {
    const size_t parts = All<Component>().size();
    // Eleven effects on each of eleven columns make 121 calls, yet they may need no more than four
    // batches together.
    for (int column = 0; column < 11; ++column) ShowEveryOneShot(*BrickAt(column, 6));
    RunFrames(4);
    // No completion is passed to any of these, and the round does not wait for them, the big bomb
    // on a brick included.
    EXPECT_FALSE(m_effects.IsAnyEffect());
    EXPECT_LE(SceneRenderer().Render().batches.size(), 4);
    EXPECT_EQ(Part("m_textHp").Get<Text>()->GetText(), "-5");

    RunSeconds(1.5);
    EXPECT_EQ(All<Component>().size(), parts);
}

TEST_F(GameEffectManagerTest, BeamsAreCutOffAtTheBoardAndWhatFliesToTheDisplayIsNot) {
    m_effects.ShowLaserEffect(3, 3, BUFF_TYPE::LASER_X);
    m_effects.ShowEffectGetGem(3, 3, {});
    SceneRenderer renderer;
    const std::vector<DrawList::Batch>& batches = renderer.Render().batches;
    // The beam is drawn first, clipped to the height of the board. The gem has a batch of its own
    // with the full screen as its clip, since it has to leave the board to reach its counter.
    ASSERT_EQ(batches.size(), 2);
    EXPECT_NEAR(batches[0].clip.Size().y, 910, 1);
    EXPECT_EQ(batches[1].clip.Size(), Vec2(720, 1280));
}

}  // namespace
