/*
 * Builds a two-bone puppet from JSON and checks its poses, events, fades and drawing, and the
 * errors for faulty data. The puppet file takes bones, slots and moves from a shared rig and adds
 * skins and animations of its own. Cues and completed animations are recorded in one list in the
 * order they arrive, and PoseOf and Drawn show where the bones and the sprite ended up.
 */
#include <gmock/gmock.h>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest() {
        WriteResource("rig.json", R"({
            "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "pos": [100, 0], "upright": true, "snap": true}],
            "slots": [{"name": "held", "bone": "hand", "sprite": "star"}],
            "moves": {"lift": {"arm.angle": 90, "arm.x": 7}}})");
        // In "reach" the move "lift" would put arm.x at 7, but the animation's own track sets it
        // to 0 and has to win.
        WriteResource("puppet.json", R"({"use": ["rig"],
            "skins": {"plain": "characters/effects", "torn": "nowhere"},
            "animations": {
                "rest": {"seconds": 1},
                "reach": {"seconds": 1, "with": ["lift"], "tracks": {"arm.x": 0, "held": [[0.5, ""]]}},
                "shift": {"seconds": 1, "tracks": {"arm.x": 100, "hand.x": 100, "arm.angle": 350}},
                "jump": {"seconds": 2, "events": {"land": 1, "leap": 0},
                         "tracks": {"arm.y": ["hop", 0, 40, 0], "arm.x": ["linear", [0.5, 10], [1, 30]]}}}})");
    }

    // Writes a template and instantiates it. The extra values are pasted behind the "animation"
    // member, so they must begin with a comma. Every puppet reports to the same list, so a test
    // with two of them sees their events mixed.
    Skeleton& MakePuppet(const std::string& name = "Puppet", const std::string& values = "") {
        WriteResource(name + ".json", R"({"Skeleton": {"data": "puppet", "animation": "rest")" + values + "}}");
        Skeleton& puppet = *Instantiate<Skeleton>(name);
        m_subscriptions.push_back(puppet.m_eventCue.Subscribe([this](auto& cue) { m_heard.push_back(cue); }));
        m_subscriptions.push_back(
            puppet.m_eventComplete.Subscribe([this](auto& played) { m_heard.push_back("end of " + played); }));
        return puppet;
    }

    static DrawList Drawn(Skeleton& skeleton) {
        DrawList list;
        Painter painter(list);
        // Far larger than the figure, so nothing is left out for lying outside the clip.
        painter.context.clip = {Vec2(-1000), Vec2(1000)};
        skeleton.Paint(painter);
        return list;
    }

    std::vector<std::string> m_heard;
    std::vector<Subscription> m_subscriptions;
};

TEST_F(SkeletonTest, TracksAreSpreadEasedAndHeld) {
    const SkeletonAnimation& jump = SkeletonData::Load("puppet")->animations.at("jump");
    // Time as a fraction of the animation, then x and y of the arm. The three heights are spread
    // evenly over 0, 0.5 and 1, easing out on the way up and in on the way down. The x track holds
    // its first value of 10 until 0.5 and then runs evenly, so 0.75 gives 10 + 20 / 2 = 20.
    const float expected[][3] = {{0, 10, 0},
                                 {0.25f, 10, 40 * Eased(Ease::out, 0.5f)},
                                 {0.5f, 10, 40},
                                 {0.75f, 20, 40 - 40 * Eased(Ease::in, 0.5f)},
                                 {1, 30, 0}};
    std::vector<BonePose> pose(2);
    for (const auto& [time, x, y] : expected) {
        jump.Pose(time, pose);
        EXPECT_FLOAT_EQ(pose[0].x, x) << time;
        EXPECT_FLOAT_EQ(pose[0].y, y) << time;
    }
}

TEST_F(SkeletonTest, EventsComeOnceARoundAndInOrder) {
    Skeleton& puppet = MakePuppet();
    puppet.Play("jump", false);
    // Well past the 2 seconds of the animation, which must neither repeat its events nor leave its
    // last pose.
    RunSeconds(5);
    EXPECT_THAT(m_heard, ElementsAre("leap", "land", "end of jump"));
    EXPECT_EQ(puppet.PoseOf("arm").x, 30);

    m_heard.clear();
    puppet.Play("jump", true);
    // Two full rounds of 2 seconds and the start of a third, hence the last "leap" without a
    // "land".
    RunSeconds(4.5);
    EXPECT_THAT(m_heard, ElementsAre("leap", "land", "end of jump", "leap", "land", "end of jump", "leap"));
}

TEST_F(SkeletonTest, AHandlerMayPlayAnotherAnimationOrDestroyTheFigure) {
    Skeleton& puppet = MakePuppet();
    // Plays another animation in the middle of the event. The handler after it must still be told
    // "rest", the animation that ended, and not the one now playing.
    const Subscription first = puppet.m_eventComplete.Subscribe([&](auto&) { puppet.Play("jump", true); });
    const Subscription second = puppet.m_eventComplete.Subscribe([&](auto& name) { EXPECT_EQ(name, "rest"); });
    const Subscription third = puppet.m_eventCue.Subscribe([&](auto& cue) {
        if (cue == "land") puppet.GetNode().Destroy();
    });
    RunSeconds(6);
    // The figure is destroyed during "land", so the end of "jump" is never heard.
    EXPECT_THAT(m_heard, ElementsAre("end of rest", "leap", "land"));
}

TEST_F(SkeletonTest, OnlyARealTimeFigureMovesWhileTheGameIsPaused) {
    MakePuppet().Play("shift", false);
    MakePuppet("Live", R"(, "realTime": true)").Play("reach", false);
    Time::SetScale(0);
    // More than 3 seconds, while both animations last 1, so "shift" would have been heard if it
    // had moved at all.
    RunFrames(200);
    EXPECT_THAT(m_heard, ElementsAre("end of reach"));
}

TEST_F(SkeletonTest, FadesFromThePoseOnShowTheShortWayRound) {
    Skeleton& puppet = MakePuppet();
    // Puts the resting pose on show, so that there is something to fade from.
    RunFrames();
    puppet.Play("shift", true);
    RunFrames(4);
    EXPECT_GT(puppet.PoseOf("arm").x, 0);
    EXPECT_LT(puppet.PoseOf("arm").x, 100);
    // From 0 to 350 degrees the short way is 10 degrees backwards, so halfway through the angle
    // lies between 350 and 360 and not near 175.
    EXPECT_GT(puppet.PoseOf("arm").angle, 350);
    // The hand is marked "snap" in the rig and takes its new place without a fade.
    EXPECT_EQ(puppet.PoseOf("hand").x, 100);
    RunSeconds(0.2);
    EXPECT_EQ(puppet.PoseOf("arm").x, 100);

    // Nobody sees a hidden figure, so the new pose applies at once.
    puppet.SetActive(false);
    puppet.Play("rest", true);
    EXPECT_EQ(puppet.PoseOf("arm").x, 0);
}

TEST_F(SkeletonTest, DrawsEachSlotWhereItsBonesCarryIt) {
    Skeleton& puppet = MakePuppet();
    const DrawList resting = Drawn(puppet);
    puppet.Play("reach", false);
    const DrawList reaching = Drawn(puppet);
    // One slot gives one quad of four corners.
    ASSERT_EQ(resting.vertices.size(), 4u);
    ASSERT_EQ(reaching.vertices.size(), 4u);
    for (size_t corner = 0; corner < 4; ++corner) {
        // The arm turns by 90 degrees and carries the hand from (100, 0) to (0, 100). That is 100
        // to the left and up, or one world unit each. The hand is "upright" and does not turn with
        // the arm, so every corner moves by the same amount.
        const Vec2 moved = reaching.vertices[corner].position - resting.vertices[corner].position;
        EXPECT_NEAR(Length(moved - Vec2(-1, 1)), 0, 1e-4) << "a world unit left and up, and not turned";
    }
    // Past the key at 0.5 that empties the slot.
    RunSeconds(0.6);
    EXPECT_TRUE(Drawn(puppet).vertices.empty());
}

TEST_F(SkeletonTest, WhatIsMissingIsLoggedByName) {
    Skeleton& puppet = MakePuppet();
    puppet.SetSkin("gold");
    EXPECT_TRUE(LoggedError("puppet: no skin \"gold\""));
    puppet.Play("fly", true);
    EXPECT_TRUE(LoggedError("puppet: no animation \"fly\""));
    // A name that is not found leaves the skin and the animation as they were.
    EXPECT_EQ(puppet.SkinName(), "plain");
    EXPECT_EQ(puppet.AnimationName(), "rest");
    // This skin does exist, but its folder has no such sprite, so the error names the full path.
    puppet.SetSkin("torn");
    EXPECT_TRUE(LoggedError("no sprite nowhere/star"));

    WriteResource("Ghost.json", R"({"Skeleton": {"data": "ghost"}})");
    // Without its data the figure cannot be made, and the whole template fails.
    EXPECT_FALSE(Instantiate("Ghost"));
    EXPECT_TRUE(LoggedError("no skeleton ghost"));
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedWithTheReason) {
    // Each animation has a single fault and is paired with a part of the message it must cause.
    // The last event lies beyond the end, as 1 is the latest time that "jump" uses.
    const std::pair<std::string, const char*> faults[] = {
        {R"({"seconds": 0})", "animation \"bad\": \"seconds\" must be above 0"},
        {R"({"seconds": 1, "with": ["wave"]})", "no move \"wave\""},
        {R"({"seconds": 1, "tracks": {"leg.x": 1}})", "no bone \"leg\""},
        {R"({"seconds": 1, "tracks": {"arm.z": 1}})", "track \"arm.z\": no such channel"},
        {R"({"seconds": 1, "tracks": {"hat": "cap"}})", "track \"hat\": no such slot"},
        {R"({"seconds": 1, "tracks": {"arm.x": [[0.5, 1], [0.2, 2]]}})", "in order of time"},
        {R"({"seconds": 1, "events": {"late": 2}})", "event \"late\""}};
    int count = 0;
    for (const auto& [animation, reason] : faults) {
        // A new path for each case, so that no result can come from a file loaded earlier.
        const std::string path = "fault" + std::to_string(++count);
        // Builds on the puppet, which itself uses the rig, so bones, slots and moves must be found
        // through two levels.
        WriteResource(path + ".json", R"({"use": ["puppet"], "animations": {"bad": )" + animation + "}}");
        EXPECT_FALSE(SkeletonData::Load(path));
        EXPECT_TRUE(LoggedError(reason));
    }
    // A file that uses itself must be refused rather than followed forever.
    WriteResource("snake.json", R"({"use": ["snake"]})");
    EXPECT_FALSE(SkeletonData::Load("snake"));
    EXPECT_TRUE(LoggedError("circle"));
}

}  // namespace
