/*
 * Plays a small two-state animation on a door and follows its leaf and its events frame by frame.
 * Ends of states and named events go into one list, so their order relative to each other is
 * checked too.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

struct Animation : EngineTest {
    Animation() {
        // Open lasts 0.5 seconds, up to its last key, and leads to Sway, which repeats every
        // second.
        WriteResource("Door.json", R"({"children": [{"name": "leaf", "pos": [5, 0]}], "Animator": {"default": "Open",
            "states": {
                "Open": {"leaf.offset": [[0, [0, 0]], [0.5, [0, 10]]], "events": [[0.25, "creak"]], "next": "Sway"},
                "Sway": {"loop": true, "leaf.angle": [[0, 0], [1, 60]], "events": [[0.5, "squeak"]]}}}})");
        m_door = Instantiate<Animator>("Door");
        m_leaf = m_door->GetNode().Find("leaf");
        m_ends = m_door->m_eventEnd.Subscribe([this](const std::string& state) { m_heard.push_back(state); });
        m_events = m_door->m_eventNamed.Subscribe([this](const std::string& name) { m_heard.push_back(name); });
    }

    Animator* m_door;
    Node* m_leaf;
    std::vector<std::string> m_heard;
    Subscription m_ends, m_events;
};

TEST_F(Animation, AStateRunsToItsEndAndOnToTheNext) {
    // One frame short of the end: 30 frames make 0.5 seconds.
    RunFrames(29);
    EXPECT_THAT(m_heard, testing::ElementsAre("creak"));
    RunFrames(1);
    // The animated offset is added to the leaf's own position of (5, 0).
    EXPECT_EQ(m_leaf->AnchoredPosition(), Vec2(5, 10));
    // Sway squeaks at 0.5 and 1.5 seconds, and three quarters into its second round the angle is
    // 0.75 * 60 = 45.
    RunSeconds(1.75);
    EXPECT_THAT(m_heard, testing::ElementsAre("creak", "Open", "squeak", "squeak"));
    EXPECT_NEAR(m_leaf->Angle(), 45, 0.1);

    m_door->Play("Slam");
    EXPECT_TRUE(LoggedError("no animation \"Slam\""));
}

TEST_F(Animation, OnlyRealTimeAnimatesWhileTheGameIsHalted) {
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_TRUE(m_door->IsPlaying("Open"));
    m_door->SetRealTime(true);
    RunSeconds(0.5);
    EXPECT_TRUE(m_door->IsPlaying("Sway"));
}

TEST_F(Animation, AHandlerMayDestroyTheAnimator) {
    // Subscribed after the recorder, so "creak" is noted before the animator goes; neither the end
    // of Open nor a squeak may follow.
    const Subscription wrecker = m_door->m_eventNamed.Subscribe([this](const std::string&) { Destroy(m_door); });
    RunSeconds(1);
    EXPECT_THAT(m_heard, testing::ElementsAre("creak"));
}

}  // namespace
