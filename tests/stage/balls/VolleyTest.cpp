/*
 * Whole volleys are played on a built stage, from the shot until the state is READY again. The
 * tests compare the count label, the balls in flight and the ball views on show, since a ball may
 * be waiting, flying or sliding home. Settings that must be in place when the stage is built go
 * through m_beforeScene ahead of Play or Enter, while boosters and recalls act on the running
 * stage.
 */
#include "data/controllers/UserController.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/flow/FlowTest.h"

namespace {

class Volley : public FlowTest {
protected:
    // Needs a ball in flight, as front() on an empty list is undefined. Callers therefore shoot
    // first.
    Vec2 FirstVelocity() const { return Balls().FlyingBalls().front()->GetNode().Get<Rigidbody>()->Velocity(); }

    int BallsOnShow() const {
        return static_cast<int>(std::ranges::count_if(m_game->GetNode().GetAll<GameBallItem>(), &Component::IsActive));
    }
};

TEST_F(Volley, LeavesABallEveryThreeStepsAndGathersWhereTheFirstLanded) {
    Play(Map());
    EXPECT_EQ(CountLabel(), "x50");
    Shoot(80);
    RunFrames(29);
    // A ball counts either as flying or as waiting, so 21 and 29 make up the 50.
    EXPECT_EQ(Flying(), 21);
    EXPECT_EQ(CountLabel(), "x29");

    ASSERT_TRUE(Reaches(READY));
    // The centre travels between floor and ceiling less one radius at each end: 9.1 - 0.22 = 8.88,
    // or 17.76 up and down. At 10 degrees off the vertical that is about 3.13 sideways, short of
    // the wall, so no bounce disturbs the sum.
    const float upAndDown = 2 * (9.1f - 0.22f);
    EXPECT_NEAR(LauncherX(), upAndDown * std::tan(10 * kDegreesToRadians), 0.03f);
    EXPECT_EQ(CountLabel(), "x50");
    EXPECT_EQ(BallsOnShow(), 0);
    EXPECT_EQ(RowsDropped(), 1);
}

TEST_F(Volley, TheLauncherKeepsClearOfTheWalls) {
    Play(Map());
    // The aim is at the height where the centre meets the ceiling, 4.5 - 0.11 = 4.39, and half way
    // to 3.45. The ball comes down near 3.45, and the launcher stops at 3.4.
    ShootAt({3.45f / 2, 4.39f});
    ASSERT_TRUE(Reaches(READY));
    EXPECT_FLOAT_EQ(LauncherX(), 3.4f);
}

TEST_F(Volley, SpeedFollowsTheBoardAndDoublesAfterFiveSeconds) {
    Play(Map(14));
    // So flat a shot stays up long enough to see the doubling: at speed 11, after 4.8 seconds, it
    // has climbed only about 3.7 units.
    Shoot(4);
    RunSeconds(4.8);
    EXPECT_NEAR(Length(FirstVelocity()), 11, 1e-3f);
    RunSeconds(0.3);
    EXPECT_NEAR(Length(FirstVelocity()), 22, 1e-3f);
    EXPECT_TRUE(IsShown("m_objSpeedUp"));
    EXPECT_FALSE(IsShown("m_objRetrieveBallGuide"));

    m_game->RetrieveBall();
    ASSERT_TRUE(Reaches(READY));
    // This wait passes with no ball in flight, and the guide must stay hidden through it.
    RunSeconds(11);
    EXPECT_FALSE(IsShown("m_objRetrieveBallGuide"));
    Shoot(90);
    EXPECT_NEAR(Length(FirstVelocity()), 11, 1e-3f);
}

TEST_F(Volley, BallsFromEverySourceAddUpForAsLongAsTheyShould) {
    Controller::User::AddBall(2);
    m_beforeScene = [] { Controller::Ingame::SetAddBallWithAds(true); };
    Play(Map().Buff(5, 3, BUFF_TYPE::ADD_BALL_3));
    // 50 to begin with, 2 from the user's data and 50 from the advert.
    EXPECT_EQ(CountLabel(), "x102");

    const int boosters = Item(ITEM_TYPE::ADD_BALL).saveData->count;
    m_game->UseItem(Item(ITEM_TYPE::ADD_BALL));
    // The second use must change nothing: the label gains 50 once, from 102 to 152, and a single
    // booster is spent.
    m_game->UseItem(Item(ITEM_TYPE::ADD_BALL));
    RunSeconds(3);
    EXPECT_EQ(CountLabel(), "x152");
    EXPECT_EQ(Item(ITEM_TYPE::ADD_BALL).saveData->count, boosters - 1);

    Shoot(90);
    ASSERT_TRUE(Reaches(READY));
    RunSeconds(2);
    // The booster's 50 are gone after the volley, while the 3 from the buff stay: 102 + 3 = 105.
    // The ball views shrink to the same number.
    EXPECT_EQ(CountLabel(), "x105");
    EXPECT_EQ(m_game->GetNode().GetAll<GameBallItem>().size(), 105);

    m_beforeScene = [] { Data::Ingame::mission = MISSION_TYPE::DYNAMITE; };
    Play(Map());
    EXPECT_EQ(CountLabel(), "x82");
}

TEST_F(Volley, BoosterBallsLastOneVolleyEvenWhenItLeavesNothingToMoveDown) {
    // The second brick waits far above in row 25, so once the first is broken the board holds
    // nothing to move down. The booster must end all the same.
    Play(TestMap(11).Brick(5, 4, 1).Brick(0, 25, kTough));
    m_game->UseItem(Item(ITEM_TYPE::ADD_BALL));
    Shoot(90);
    ASSERT_TRUE(Reaches(READY));
    EXPECT_EQ(CountLabel(), "x50");
}

TEST_F(Volley, AShotBeforeTheAdvertisedBallsHaveFlownInIsNotCutShort) {
    WriteLevelMap(kPlainLevel, Util::JsonHelper::SerializeObject<TableMap>(Map()));
    m_beforeScene = [] { Controller::Ingame::SetAddBallWithAds(true); };
    Enter(kPlainLevel);
    // The shot leaves in FIRST, ahead of READY, and the later label must still show the full 100.
    ASSERT_TRUE(Reaches(FIRST));
    Shoot(20);
    ASSERT_TRUE(Reaches(READY));
    EXPECT_EQ(RowsDropped(), 1);
    EXPECT_EQ(CountLabel(), "x100");
}

TEST_F(Volley, EndsWhereItBeganWhenSawsTakeEveryBall) {
    Play(Map().Brick(6, 5, kTough, BrickEvent::saw_down));
    ShootAt({0.65f, -1.35f});
    ASSERT_TRUE(Reaches(READY));
    // No ball lands, so there is no landing place to move to and the launcher keeps its x of 0.
    EXPECT_EQ(LauncherX(), 0);
    EXPECT_EQ(CountLabel(), "x50");
    EXPECT_EQ(TimesSet(NEXT_ROUND), 1);
}

TEST_F(Volley, ARecallBringsHomeTheFlyingAndTheWaiting) {
    Play(Map());
    Shoot(60);
    RunSeconds(0.5);
    m_game->RetrieveBall();
    EXPECT_EQ(State(), NEXT_ROUND);
    // Recalled balls leave the flying list at once, though their views go on sliding for a while.
    EXPECT_EQ(Flying(), 0);
    RunSeconds(0.2);
    EXPECT_GT(BallsOnShow(), 15) << "they are seen sliding";

    ASSERT_TRUE(Reaches(READY));
    EXPECT_EQ(BallsOnShow(), 0);
    EXPECT_EQ(CountLabel(), "x50");
}

TEST_F(Volley, ARecallAfterALandingKeepsTheCountInSightAndPulsesTheMarkerAsTheBallsComeIn) {
    Play(Map());
    const Node& marker = NodeOf(Balls(), "m_transdummyArriveBall");
    Shoot(90);
    // The marker appears with the first landing, so the recall that follows finds some balls
    // already home.
    ASSERT_TRUE(RunUntil([&] { return marker.IsActive(); }));
    m_game->RetrieveBall();
    RunSeconds(0.2);
    EXPECT_EQ(CountLabel(), "x50");
    EXPECT_TRUE(NodeOf(Balls(), "m_textBallCount").IsActive());
    EXPECT_EQ(marker.Scale().x, 1) << "they are still on their way";

    ASSERT_TRUE(RunUntil([&] { return marker.Scale().x > 1; }, 0.3));
    EXPECT_TRUE(NodeOf(Balls(), "m_objArriveLight").IsActiveSelf());
    EXPECT_EQ(CountLabel(), "x50");
}

TEST_F(Volley, ABallShotWhileItStillSlidesHomeFliesAndLands) {
    Play(Map());
    Shoot(20);
    RunSeconds(1.5);
    m_game->RestoreStage();
    Shoot(80);
    RunSeconds(0.6);
    // Equal numbers mean that no view is still sliding home from the volley that was undone.
    EXPECT_EQ(BallsOnShow(), Flying());
    EXPECT_FALSE(Balls().m_isCollectComplete);
    EXPECT_TRUE(Reaches(READY, 5));
}

TEST_F(Volley, SplashBallsLastOneVolleyAndAreNoLargerThanTheyWere) {
    Play(Map());
    const SpriteRenderer& launcher = *NodeOf(Balls(), "m_transdummyStartBall").Get<SpriteRenderer>();
    const Sprite* skin = launcher.GetSprite();
    Controller::Ingame::SetSplash(/*isEnable=*/true, /*isAds=*/true);
    EXPECT_NE(launcher.GetSprite(), skin);

    Shoot(80);
    // This reference is used again after the volley, which relies on the ball's node being kept
    // rather than destroyed.
    const Node& ball = Balls().FlyingBalls().front()->GetNode();
    EXPECT_EQ(ball.Get<SpriteRenderer>()->GetSprite(), launcher.GetSprite());
    EXPECT_FLOAT_EQ(ball.Get<CircleCollider>()->Radius(), 0.11f);

    ASSERT_TRUE(Reaches(READY));
    EXPECT_EQ(launcher.GetSprite(), skin);
    EXPECT_EQ(ball.Get<SpriteRenderer>()->GetSprite(), skin);
}

TEST_F(Volley, DeflectorsAndCannonsTurnTheBall) {
    Play(Map().Buff(5, 2, BUFF_TYPE::RANDOM_360));
    Shoot(90);
    // A ball shot at 90 degrees has no sideways speed until something turns it, so the first x
    // above 1e-3 marks the turn.
    ASSERT_TRUE(RunUntil([&] { return std::abs(FirstVelocity().x) > 1e-3f; }, 0.3));
    EXPECT_GT(Dot(Normalized(FirstVelocity()), DirectionAt(Data::Ingame::random360 + 90)), 0.99f);

    Play(Map().Shape(5, 3, 0, BRICK_SHAPE::tele));
    Shoot(90);
    ASSERT_TRUE(RunUntil([&] { return std::abs(FirstVelocity().x) > 1e-3f; }, 0.3));
    EXPECT_FLOAT_EQ(std::abs(FirstVelocity().x), std::abs(FirstVelocity().y));
}

}  // namespace
