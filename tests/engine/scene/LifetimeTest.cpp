/*
 * Records the hooks of components as lines of text and checks their order while nodes are created,
 * switched, moved and destroyed, often from inside one another's hooks. The same probe owns
 * coroutines, delayed calls and event handlers, which have to end with it or pause by their own
 * rules. Frames are run by hand at 60 per second unless a test gives their length, and each covers
 * two fixed steps. Building a probe empties the log, so a test sees what happens after its setup.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Singleton.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Lines = std::vector<std::string>;

Lines g_lines;

struct Probe : Component {
    using Component::Callback;
    using Component::Listen;

    void Note(const std::string& what) { g_lines.push_back(GetNode().Name() + ' ' + what); }
    void OnCreate() override { Note("create"); }
    void OnActivate() override { Note("activate"); }
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDeactivate() override {
        // The line is written before the action runs, so whatever the action sets off comes later
        // in the log.
        Note("deactivate");
        Call(onDeactivate);
    }
    void OnDestroy() override {
        Note("destroy");
        Call(onDestroy);
    }

    Action onDeactivate;
    Action onDestroy;
};

struct Lifetime : EngineTest {
    static Probe& Make(const char* name, Node* parent = nullptr) {
        Probe& probe = Node::Create(name, parent).Add<Probe>();
        g_lines.clear();
        return probe;
    }
    static Lines Take() { return std::exchange(g_lines, {}); }
};

// Runs until it is stopped. The shared counter lives in the coroutine's frame, so its use count
// tells whether that frame has been freed. An empty action is allowed.
Routine Count(std::shared_ptr<int> count, Action each) {
    while (true) {
        co_await NextFrame();
        ++*count;
        Call(each);
    }
}

Routine After(Routine first, Action then) {
    co_await first;
    then();
}

Routine Between(Action before, Wait wait, Action after) {
    Call(before);
    co_await wait;
    Call(after);
}

TEST_F(Lifetime, HooksRunInOrderAndDestroyingTwiceDoesNothing) {
    Probe& parent = Make("parent");
    const Ref<Probe> child = &Make("child", &parent.GetNode());
    child->SetEnabled(false);
    Take();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("parent first", "parent step", "parent step", "parent frame"));

    // The child is switched on alone first. After that, deactivation goes from the parent down and
    // activation from the child up.
    child->SetEnabled(true);
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child activate", "parent deactivate", "child deactivate", "child activate",
                                    "parent activate"));

    const int nodes = Node::Count();
    // The parent is destroyed in the middle of the child's own destruction, and each hook still
    // has to run once per probe.
    child->onDeactivate = [&] { Destroy(&parent); };
    Destroy(child);
    Destroy(&parent);
    EXPECT_THAT(Take(), ElementsAre("child deactivate", "parent deactivate", "parent destroy", "child destroy"));
    EXPECT_FALSE(child);
    // Destroyed nodes are counted until the next frame clears them away.
    EXPECT_EQ(Node::Count(), nodes);
    RunFrames();
    EXPECT_EQ(Node::Count(), nodes - 2);
}

TEST_F(Lifetime, AChildDestroyedByItsParentsDeactivationIsDeactivatedToo) {
    Probe& parent = Make("parent");
    const Ref<Probe> child = &Make("child", &parent.GetNode());
    parent.onDeactivate = [child] { Destroy(child); };
    parent.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("parent deactivate", "child deactivate", "child destroy"));
}

TEST_F(Lifetime, NothingIsActivatedBeforeItsCreationHasEnded) {
    struct Assembler : Probe {
        void OnCreate() override {
            // Adding a component during creation must not activate the node: the line below is
            // noted afterwards and would then come second.
            GetNode().Add<ObjectHolder<int>>();
            Note("create");
        }
    };
    Take();
    Node::Create("it").Add<Assembler>();
    EXPECT_THAT(Take(), ElementsAre("it create", "it activate"));
}

TEST_F(Lifetime, ADyingNodeMayMoveAChildToSafety) {
    Probe& parent = Make("parent");
    const Ref<Probe> child = &Make("child", &parent.GetNode());
    // The child has been deactivated with its parent by now. Moved to the root, it is activated
    // again instead of being destroyed.
    parent.onDestroy = [child] { child->GetNode().SetParent(nullptr); };
    Destroy(&parent);
    EXPECT_THAT(Take(), ElementsAre("parent deactivate", "child deactivate", "parent destroy", "child activate"));
    EXPECT_TRUE(child);
}

TEST_F(Lifetime, WhatIsAddedToADestroyedNodeIsDestroyedFromTheStart) {
    Node& parent = Node::Create("parent");
    parent.Destroy();
    Probe& late = Make("late", &parent);
    EXPECT_TRUE(late.IsDestroyed());
    late.Later(0.1f, [] { ADD_FAILURE() << "It has outlived its owner"; });
    RunSeconds(1);
}

TEST_F(Lifetime, AStoppedRoutineEndsEvenAtAWaitThatIsOverAlready) {
    Probe& owner = Make("owner");
    const Action fail = [] { ADD_FAILURE() << "It has run on"; };
    // The wait is over at once, so the routine might run straight on without pausing. It has to
    // notice there that its owner is gone.
    owner.Start(Between([&] { Destroy(&owner); }, Until([] { return true; }), fail));
}

TEST_F(Lifetime, ARoutineMayBeReplacedFromInsideItself) {
    Probe& owner = Make("owner");
    const auto first = std::make_shared<int>(0);
    const auto second = std::make_shared<int>(0);
    RoutineHandle handle;
    // The first routine counts frame one and replaces itself while its own action is still
    // running. The second then counts frames two and three, and the stop keeps it from a fourth.
    owner.Restart(handle, Count(first, [&] { owner.Restart(handle, Count(second, {})); }));
    RunFrames(3);
    handle.Stop();
    RunFrames();
    EXPECT_EQ(*first, 1);
    EXPECT_EQ(*second, 2);
}

TEST_F(Lifetime, ARoutineMayEndItselfWhileItRuns) {
    RoutineHandle handle;
    const std::function<void(Probe&)> endings[] = {
        [&](Probe&) { handle.Stop(); },
        [](Probe& owner) { owner.SetActive(false); },
        [](Probe& owner) { Destroy(&owner); },
    };
    for (const auto& end : endings) {
        Probe& owner = Make("owner");
        const auto count = std::make_shared<int>(0);
        // The stop comes from the inner routine while the outer one waits for it. Both have to
        // end, and the outer one must not take this for a normal finish.
        owner.Restart(handle, After(Count(count, [&] { end(owner); }), [] { ADD_FAILURE(); }));
        RunFrames(3);
        EXPECT_EQ(*count, 1);
        EXPECT_FALSE(handle);
        EXPECT_EQ(count.use_count(), 1) << "the routine's frame was not freed";
    }
}

TEST_F(Lifetime, WaitsFollowTheirOwnClocks) {
    Probe& owner = Make("owner");
    const auto framesOf = [&](Wait wait) {
        // The wait sits inside a nested routine, so the count includes the way back to the outer
        // one. A result of 100 means that it did not end within the limit.
        const RoutineHandle handle = owner.Start(After(Between({}, std::move(wait), {}), [] {}));
        int frames = 0;
        for (; handle && frames < 100; ++frames) RunFrames();
        return frames;
    };
    EXPECT_EQ(framesOf(Until([] { return true; })), 0);
    EXPECT_EQ(framesOf(Seconds(0)), 1);
    // At 60 frames per second 0.1 seconds are six frames. Even a wait of zero seconds takes one,
    // while a condition that already holds takes none.
    EXPECT_EQ(framesOf(Seconds(0.1f)), 6);
    EXPECT_EQ(framesOf(FixedStep()), 1);
    Time::SetScale(0);
    EXPECT_EQ(framesOf(RealSeconds(0.5f)), 30);
    // At scale zero neither game time nor fixed steps go on, so both waits run into the limit.
    EXPECT_EQ(framesOf(Seconds(0.1f)), 100);
    EXPECT_EQ(framesOf(FixedStep()), 100);
}

TEST_F(Lifetime, TheGameRunsAtOneSpeedOnAnyDisplay) {
    Make("owner");
    for (const int rate : {50, 60, 144}) {
        // One second is 120 steps at any rate. At 50 Hz that is 2.4 per frame, so the remainder
        // has to carry over, and at 144 Hz some frames have no step.
        for (int frame = 0; frame < rate; ++frame) m_engine->RunFrame(1.0 / rate);
        EXPECT_EQ(std::ranges::count(Take(), "owner step"), 120) << rate << " Hz";
    }
    // Five seconds would be 600 steps, but a single frame is held to its maximum.
    m_engine->RunFrame(5);
    EXPECT_EQ(std::ranges::count(Take(), "owner step"), Time::kMaxStepsPerFrame);
}

TEST_F(Lifetime, LaterAndCallbacksSurviveDeactivationButNotDestruction) {
    Probe& owner = Make("owner");
    int calls = 0;
    const Action callback = owner.Callback([&] { ++calls; });
    owner.Later(0.1f, [&] { calls += 10; });
    owner.Later(1, [&] { calls += 100; });
    owner.SetActive(false);
    callback();
    RunSeconds(0.5);
    Destroy(&owner);
    RunSeconds(1);
    callback();
    // The callback adds 1 and the first delayed call 10, both while the owner is inactive. Its
    // destruction after half a second cancels the 100 and silences the second callback.
    EXPECT_EQ(calls, 11);
}

TEST_F(Lifetime, HandlersMayLeaveJoinAndRaiseTheEventBeingRaised) {
    Event<int> event;
    Probe& listener = Make("listener");
    Lines calls;
    Subscription first, late;
    first = event.Subscribe([&](int depth) {
        calls.push_back("first");
        first.Reset();
        late = event.Subscribe([&](int at) { calls.push_back("late " + std::to_string(at)); });
        event.Raise(depth + 1);
        listener.SetActive(false);
    });
    listener.Listen(event, [&](int at) { calls.push_back("listener " + std::to_string(at)); });
    event.Raise(0);
    // The inner raise reaches the listener and the late handler but not the first, which has left.
    // The outer raise then reaches neither: the listener is inactive, and the late one joined
    // after that raise had begun.
    EXPECT_THAT(calls, ElementsAre("first", "listener 1", "late 1"));
}

TEST_F(Lifetime, OnlyKeptNodesOutliveTheirScene) {
    WriteResource("Next.json", "{}");
    const Ref<Probe> passing = &Make("passing");
    const Ref<Probe> kept = &Make("kept", &passing->GetNode());
    // The kept node is a child of one that goes with the scene, so it must not share its parent's
    // end.
    kept->GetNode().KeepAcrossScenes();
    EXPECT_TRUE(Scenes::Load("Next"));
    EXPECT_FALSE(passing);
    EXPECT_TRUE(kept);
}

}  // namespace
