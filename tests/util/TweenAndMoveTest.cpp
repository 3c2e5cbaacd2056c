/*
 * Pins down frame by frame what tweens and moves report, and when they call back on completion.
 * Record runs a routine on a node and keeps one list of values for each frame; the callbacks
 * append to the last list, and completion appends kDone. The expected lists therefore show both
 * the values and the frame in which they come.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "util/Move.h"
#include "util/Transform.h"
#include "util/Tween.h"

namespace {

using namespace Util::Move;
using namespace Util::Tween;
using enum EASING_TYPE;
using Frames = std::vector<std::vector<float>>;

// A sixteenth is exact in binary, so times add up without rounding and most results can be
// compared for equality.
constexpr double kFrame = 1.0 / 16;
constexpr float kFourFrames = 4 * kFrame;
// Marks the completion in the recorded frames. No value expected from a tween here is negative.
constexpr float kDone = -1;

// Has nothing of its own: a routine just needs a component to run on.
class Runner : public Component {};

/// Whether the frames have the same number of values each, and each value is within a rounding error of the other's.
MATCHER_P(FramesNear, expected, "") {
    const auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
    const auto same = [&](const auto& a, const auto& b) { return std::ranges::equal(a, b, near); };
    return std::ranges::equal(arg, expected, same);
}

class TweenAndMove : public EngineTest {
protected:
    /// What the routine reports in each frame until it ends, from the frame that starts it.
    Frames Record(Routine routine, size_t frameLimit = 20) { return Record(std::move(routine), frameLimit, false); }

    /// The same for a move of m_node: each frame starts with its x as that frame leaves it.
    Frames RecordMove(Routine routine) { return Record(std::move(routine), 20, true); }

    Frames Record(Routine routine, size_t frameLimit, bool isWatchingNode) {
        const auto endFrame = [&] {
            if (isWatchingNode) m_frames.back().insert(m_frames.back().begin(), m_node.LocalPosition().x);
        };
        // A frame has to have run, so that the routine finds a frame time of 1/16 when it starts.
        m_engine->RunFrame(kFrame);
        // The routine runs its first part within Start, and its callbacks write to the last list,
        // so one must be there already.
        m_frames = {{}};
        RoutineHandle handle = m_node.Add<Runner>().Start(std::move(routine));
        endFrame();
        // The limit ends routines that would go on for ever, such as those in a pause.
        while (handle && m_frames.size() < frameLimit) {
            m_frames.emplace_back();
            m_engine->RunFrame(kFrame);
            endFrame();
        }
        // A routine cut off by the limit would otherwise go on writing into the frames of the next
        // recording.
        handle.Stop();
        return m_frames;
    }

    Node& m_node = Node::Create("runner");
    Frames m_frames;
    const OnFloat m_note = [this](float value) { m_frames.back().push_back(value); };
    const OnPosition m_noteX = [this](Vec3 position) { m_note(position.x); };
    const Action m_done = [this] { m_note(kDone); };
};

TEST_F(TweenAndMove, ATweenOrAMoveByTimeStartsOneFrameInAndCompletesOneFrameLate) {
    EXPECT_EQ(Record(TweenFloat(0, 8, kFourFrames, m_note, m_done)), (Frames{{2}, {4}, {6}, {8}, {8, kDone}}));
    EXPECT_EQ(Record(TweenFloat(0, 8, 0, m_note, m_done)), (Frames{{8}, {8, kDone}}));
    // The delay of two frames shows the start value once and then reports nothing until the tween
    // begins.
    EXPECT_EQ(Record(TweenFloat(0, 8, 2 * kFrame, 2 * kFrame, false, linear, m_done, m_note)),
              (Frames{{0}, {}, {4}, {8}, {8, kDone}}));

    // This curve ends at a half, so the tween ends at 4: the last value is that of the curve and
    // not the goal.
    const Curve halfWay{{{0, 0}, {1, 0.5f}}};
    EXPECT_EQ(Record(TweenFloat(0, 8, 2 * kFrame, false, halfWay, m_done, m_note)), (Frames{{2}, {4}, {4, kDone}}));

    // At the progress of 1 this curve is still 1/1024 short of the end.
    EXPECT_EQ(RecordMove(MoveByTime(&m_node, Vec3(0), {1024, 0, 0}, false, 2 * kFrame, easeOutExpo, m_done)),
              (Frames{{992}, {1023}, {1024, kDone}}));
    // On a vector this one peaks 1/27 of the way beyond the end, at two thirds of the time.
    EXPECT_THAT(RecordMove(MoveByTime(&m_node, Vec3(0), {27, 0, 0}, false, 6 * kFrame, easeOutBack, m_done)),
                FramesNear(Frames{{14.5f}, {23}, {27}, {28}, {27.5f}, {27}, {27, kDone}}));
}

TEST_F(TweenAndMove, OnlyRealTimeGoesOnInAPause) {
    Time::SetScale(0);
    // In game time the tween never moves on, so only the limit of three frames ends it.
    EXPECT_EQ(Record(TweenFloat(0, 8, kFrame, m_note, m_done), 3), (Frames{{0}, {0}, {0}}));
    EXPECT_EQ(Record(TweenFloat(0, 8, kFrame, kFrame, true, linear, m_done, m_note)), (Frames{{0}, {8}, {8, kDone}}));
}

TEST_F(TweenAndMove, APingPongLosesNoFrameBetweenPeriodsAndEndsOnItsStart) {
    // The time is that of a whole period, there and back: four frames give 4, 8, 4, 0.
    EXPECT_EQ(Record(TweenFloatPingPong(0, 8, kFourFrames, 2, linear, m_done, m_note)),
              (Frames{{4}, {8}, {4}, {0}, {4}, {8}, {4}, {0}, {0, kDone}}));
    // Counts below 1 still play one period.
    for (const int count : {1, 0, -1}) {
        EXPECT_EQ(Record(TweenFloatPingPong(0, 8, 2 * kFrame, count, linear, m_done, m_note)),
                  (Frames{{8}, {0}, {0, kDone}}));
    }
    // This one has no end, so the limit stops it after 18 frames. It reports nothing, which leaves
    // 18 empty lists.
    EXPECT_EQ(Record(TweenScalePingPong(&m_node, Vec3(1), {2, 3, 1}, kFourFrames, true, linear, m_done), 18),
              Frames(18));
    // With four frames to a period the far end is reached in frames 2, 6, 10, 14 and 18, so the
    // recording stops right there.
    EXPECT_EQ(m_node.Scale(), Vec3(2, 3, 1));
}

TEST_F(TweenAndMove, AMoveBySpeedShowsItsStartAndCompletesOnArrival) {
    // The way is 5 long and takes four frames, so x grows by 1 in each. The arrival is reported
    // twice before the completion.
    EXPECT_EQ(Record(MoveBySpeed(Vec3(0), {4, 3, 0}, 5 / kFourFrames, m_noteX, m_done)),
              (Frames{{0}, {1}, {2}, {3}, {4, 4, kDone}}));
    // Without any distance even a speed of 0 arrives.
    EXPECT_EQ(Record(MoveBySpeed(Vec3(1), Vec3(1), 0, m_noteX, m_done)), (Frames{{1}, {1, 1, kDone}}));
    EXPECT_EQ(RecordMove(MoveBySpeed(&m_node, {1, 0, 0}, {5, 0, 0}, false, false, 1 / kFrame, linear, m_done)),
              (Frames{{1}, {2}, {3}, {4}, {5, kDone}}));
    // Through the delay, the node stays where the last move left it.
    EXPECT_EQ(
        RecordMove(MoveBySpeed(&m_node, {1, 0, 0}, {5, 0, 0}, false, false, 2 * kFrame, 1 / kFrame, linear, m_done)),
        (Frames{{5}, {5}, {1}, {2}, {3}, {4}, {5, kDone}}));
}

TEST_F(TweenAndMove, ABezierMoveReportsBothEndsOnceMore) {
    const Bezier line{Vec3(0), {1, 0, 0}, {2, 0, 0}};
    EXPECT_FLOAT_EQ(GetBezierDistance(line), 2);
    EXPECT_EQ(Record(BezierMoveBySpeed(line, 1.5f / kFrame, m_noteX, m_done)).back(), (std::vector{2.f, kDone}));
    // m_frames still holds the last recording. Its first frame reports the start and also the
    // first step of 1.5.
    EXPECT_THAT(m_frames[0], testing::ElementsAre(0, testing::FloatEq(1.5f)));
    EXPECT_THAT(GetRandomBezierPosMissile(Vec3(0), {0, 5, 0})[1], testing::AnyOf(Vec3(-2, -1, 0), Vec3(2, -1, 0)));
}

TEST_F(TweenAndMove, OnlyAMoveByTimeCompletesWithoutItsTarget) {
    const auto doomed = [this] {
        Node* target = &Node::Create("target");
        // One frame passes before the recording begins, so the target goes in the second recorded
        // frame.
        m_node.Add<Runner>().Later(2 * kFrame, [target] { target->Destroy(); });
        return target;
    };
    EXPECT_EQ(Record(MoveByTime(doomed(), Vec3(0), Vec3(1), true, 1, linear, m_done)), (Frames{{}, {kDone}}));
    // Two empty lists: the routine ends along with its target and does not call back.
    EXPECT_EQ(Record(MoveBySpeed(doomed(), Vec3(0), Vec3(1), true, false, 1, linear, m_done)), Frames(2));
    EXPECT_EQ(Record(TweenScale(doomed(), Vec3(0), Vec3(1), 1, linear, m_done)), Frames(2));
    EXPECT_EQ(Record(MoveParabolaTopPoint(doomed(), Vec3(1), 1, false, m_done)), Frames(2));
}

TEST_F(TweenAndMove, AThrowPeaksOnTimeAndHomingLandsOnItsGoal) {
    // The limit stops the throw in its fourth frame, when it should be at its top.
    Record(MoveParabolaTopPoint(&m_node, {2, 3, 0}, kFourFrames), 4);
    EXPECT_EQ(m_node.LocalPosition(), Vec3(2, 3, 0));

    Node& goal = Node::Create("goal");
    Util::Transform::SetParent(&goal, nullptr, true, {5, 3, 9});
    EXPECT_EQ(Record(MoveCurveToMovingTarget(&m_node, &goal, {0, 1}, 2, 8, nullptr, m_done)).back(),
              std::vector{kDone});
    // Homing follows the goal in x and y only, so the goal's z of 9 is not taken over.
    EXPECT_EQ(m_node.WorldPosition(), Vec3(5, 3, 0));
}

}  // namespace
