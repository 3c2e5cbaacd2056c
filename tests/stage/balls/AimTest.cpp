/*
 * Shots are aimed through simulated touches, and the guide is read back as the list of its enabled
 * points, measured from the launcher. The first test asks the ball manager for a direction without
 * a touch; the others press, move and let go. Guide, Corners and Launcher look things up again at
 * each call, so they need a stage that Play has already built.
 */
#include "stage/balls/BallDirectionLine.h"
#include "stage/flow/FlowTest.h"

namespace {

using Kind = Input::Touch::Kind;

class Aim : public FlowTest {
protected:
    Node& Guide() const { return NodeOf(Balls(), "m_ballLine"); }

    std::vector<Vec2> Corners() const {
        std::vector<Vec2> corners;
        for (const GuidePointData& point : Guide().Get<BallDirectionLine>()->Points()) {
            if (point.isEnable) corners.emplace_back(point.pos);
        }
        return corners;
    }

    Vec2 Launcher() const { return Balls().GetStartBallPosi(); }
};

TEST_F(Aim, AlwaysPointsUpAndNeverQuiteFlat) {
    Play(Map());
    // The expected vectors give a slope, not a length. A finger below the launcher is mirrored, so
    // (-1, -2) aims along (-1, 2); one that is too flat is raised to a slope of 1 in 15, and one
    // on the launcher itself shoots straight up.
    const std::pair<Vec2, Vec2> cases[] = {{{1, 1}, {1, 1}},    {{-1, -2}, {-1, 2}}, {{20, 1}, {15, 1}},
                                           {{20, -1}, {15, 1}}, {{-3, 0}, {-15, 1}}, {{0, 0}, {0, 1}}};
    for (const auto& [offset, expected] : cases) {
        const Vec2 direction = Balls().GetDirection(Vec3(Launcher() + offset, 0));
        EXPECT_LT(Length(direction - Normalized(expected)), 1e-5f) << offset.x << ", " << offset.y;
    }
}

TEST_F(Aim, ThePlainGuideIgnoresBricksAndBouncesOnce) {
    Play(Map().Brick(7, 2, kTough));
    Touch(Kind::Press, Launcher() + Vec2(2, 2));
    const std::vector<Vec2> corners = Corners();
    ASSERT_EQ(corners.size(), 3);
    EXPECT_NEAR(Length(corners[0] - Launcher()), 0.3f, 1e-3f);
    // The ball's centre turns one radius short of the wall: 3.575 - 0.11 = 3.465 across, and as
    // much up at 45 degrees. The last stretch is mirrored to 135 degrees and ends after 2 units.
    EXPECT_LT(Length(corners[1] - Launcher() - Vec2(3.465f)), 0.01f);
    EXPECT_LT(Length(corners[2] - corners[1] - DirectionAt(135) * 2.f), 0.01f);

    const int nodes = Node::Count();
    Touch(Kind::Move, Launcher() + Vec2(2, 1));
    Touch(Kind::Move, Launcher() + Vec2(2, 2));
    EXPECT_EQ(Node::Count(), nodes) << "the dots are reused";
}

TEST_F(Aim, TheGoldenGuideShowsWhereTheBallReallyGoes) {
    m_beforeScene = [] { Controller::Ingame::SetGoldenAim(true); };
    Play(Map().Brick(8, 3, kTough));
    const Vec2 finger = Launcher() + Vec2(2.1f, 1.7f);
    Touch(Kind::Press, finger);
    const std::vector<Vec2> corners = Corners();
    ASSERT_EQ(corners.size(), 4) << "the brick, the wall and the floor line";

    Touch(Kind::Release, finger);
    ASSERT_TRUE(Reaches(READY));
    EXPECT_NEAR(LauncherX(), corners.back().x, 0.05f);
}

TEST_F(Aim, DraggingBelowTheBoardOrLosingTheTouchWithdrawsTheShot) {
    Play(Map());
    for (const Kind end : {Kind::Release, Kind::Cancel}) {
        // For Release the finger ends at -5.1, below the board's lower edge at -4.6, so the guide
        // goes out during the move. For Cancel it stays on the board, and the guide lasts until
        // the touch is lost.
        const Vec2 finger(1, end == Kind::Release ? -5.1f : 1);
        Touch(Kind::Press, {1, 0});
        EXPECT_TRUE(Guide().IsActive());
        Touch(Kind::Move, finger);
        EXPECT_EQ(Guide().IsActive(), end == Kind::Cancel);
        Touch(end, finger);
        EXPECT_FALSE(Guide().IsActive());
        EXPECT_EQ(State(), READY);
    }
}

TEST_F(Aim, TheHandLeadsAStraightGuideOnTheFirstLevelUntilTheFirstTouch) {
    Play(Map(), 1);
    RunSeconds(0.5);
    ASSERT_EQ(Corners().size(), 2);
    EXPECT_NEAR(Length(Corners()[1] - Launcher()), 8, 1e-3f);
    EXPECT_TRUE(Guide().IsActive());

    Touch(Kind::Press, Vec2(0));
    EXPECT_FALSE(IsShown("m_objAimGuide"));
    EXPECT_EQ(Corners().size(), 3);
}

}  // namespace
