/*
 * Builds small scenes of balls, characters, walls and triggers, advances them, and compares
 * contacts, motion and query results with numbers worked out from the geometry. The fixture's
 * helpers make a node on a named layer and then add its collider and body, so the layer decides
 * what can meet what. Tests either run fixed steps directly or run whole frames, which run the
 * steps in turn. A step lasts 1/120 second, so a speed of 12 moves a body 0.1 units per step.
 * Contact handlers run inside a step and may move or destroy what they hear about.
 */
#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BetweenSteps.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace {

constexpr float kBallRadius = 0.11f;

MATCHER_P3(IsAt, x, y, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    // The tolerance is a straight distance, not one per axis.
    return Length(Vec2(arg) - Vec2(x, y)) <= tolerance;
}

auto IsAt(double x, double y) {
    return IsAt(x, y, 1e-3);
}

class PhysicsTest : public EngineTest {
protected:
    // The layer's name is also the node's name, which lets a contact handler tell by name what was
    // hit.
    static Node& Place(const char* layer, Vec2 position, Node* parent = nullptr) {
        Node& node = Node::Create(layer, parent);
        node.SetLayer(Layer(layer));
        node.SetLocalPosition(position);
        return node;
    }

    template <class Form = BoxCollider>
    static Form& Solid(const char* layer, Vec2 position, Vec2 size, Node* parent = nullptr) {
        Form& form = Place(layer, position, parent).template Add<Form>();
        form.SetSize(size);
        return form;
    }

    static BoxCollider& Trigger(const char* layer, Vec2 position, Vec2 size, Node* parent = nullptr) {
        BoxCollider& box = Solid(layer, position, size, parent);
        box.SetTrigger(true);
        return box;
    }

    // Without gravity or turning, and with this material, a ball leaves a wall as fast as it came:
    // 14 becomes -14 in the bounce test.
    static Rigidbody& Ball(Vec2 position, Vec2 velocity) {
        CircleCollider& circle = Place("ball", position).Add<CircleCollider>();
        circle.SetRadius(kBallRadius);
        circle.SetMaterial(0, 1);
        Rigidbody& body = circle.GetNode().Add<Rigidbody>();
        body.SetGravityScale(0);
        body.SetFixedRotation(true);
        body.SetVelocity(velocity);
        return body;
    }

    /// One unit tall, with its feet at `position`.
    static Rigidbody& Character(Vec2 position) {
        Rigidbody& body = Place("character", position).Add<Rigidbody>();
        body.SetFixedRotation(true);
        // The capsule is centred half its height above the body's node. It sits on a child node,
        // yet its contacts are raised by the body above it.
        Solid<CapsuleCollider>("character", {0, 0.5f}, {0.4f, 1}, &body.GetNode());
        return body;
    }

    static void Step(int count = 1) {
        while (count-- > 0) Engine::RunFixedStep();
    }

    // The subscription is kept in the fixture, so a handler that is set up inside a loop goes on
    // hearing after the loop has ended.
    void On(Event<const Contact&>& event, std::function<void(const Contact&)> handler) {
        m_subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    void Count(Event<const Contact&>& event, int& count) {
        On(event, [&count](const Contact&) { ++count; });
    }

    std::vector<Subscription> m_subscriptions;
};

TEST_F(PhysicsTest, BothSidesHearABounceWithItsPointAndNormal) {
    BoxCollider& wall = Solid("wall", {1.5f, 0}, {1, 20});
    Rigidbody& ball = Ball({0, 0}, {14, 0});
    // This ball and the object stand in the path and must be passed through: a contact with either
    // would fail the handler's check of the other collider.
    Ball({0.5f, 0}, {0, 0});
    Solid("object", {0.5f, 0}, {0.2f, 5});
    int heard = 0;
    On(ball.m_eventCollisionEnter, [&](const Contact& contact) {
        ++heard;
        EXPECT_EQ(&contact.other, &wall);
        // The wall is one unit wide around 1.5, so its face is at 1. The ball's centre is then at
        // 0.89, give or take part of a step of 14 / 120 = 0.117.
        EXPECT_THAT(contact.point, IsAt(1, 0, 0.01));
        EXPECT_THAT(contact.normal, IsAt(-1, 0));
        EXPECT_THAT(ball.Velocity(), IsAt(-14, 0));
        EXPECT_THAT(ball.Position(), IsAt(0.85, 0, 0.06));
    });
    // The normal points towards the listener's own side, so the wall sees the opposite sign from
    // the ball. One count from each side makes two.
    On(wall.m_eventCollisionEnter, [&](const Contact& contact) { heard += contact.normal.x > 0; });
    Step(30);
    EXPECT_EQ(heard, 2);
}

TEST_F(PhysicsTest, AFastVolleyStaysOnTheBoardAndRunsTheSameTwice) {
    const auto play = [this] {
        // Both runs are compared bit for bit, so the restart also has to bring back the same
        // random numbers.
        RestartEngine();
        for (const float side : {-4.f, 4.f}) {
            Solid("wall", {side, 0}, {1, 9});
            Solid("wall", {0, side}, {9, 1});
            Place("block", {side / 2, 1}).Add<PolygonCollider>().SetPoints({{0, 0}, {0, 1}, {1, 0}});
        }
        std::vector<Rigidbody*> balls;
        for (int i = 0; i < 40; ++i) balls.push_back(&Ball({0, -3}, DirectionAt(Random::Range(1.f, 179.f)) * 28.f));
        // The ball's edge is at 3.38 + 0.11 = 3.49, a hundredth from the wall's face at 3.5. It
        // slides along the wall at a shallow angle and runs into the corner.
        balls.push_back(&Ball({3.38f, 0}, {0.3f, 28}));
        RunSeconds(5);
        std::vector<Vec2> places;
        for (const Rigidbody* ball : balls) {
            places.push_back(ball->Position());
            EXPECT_TRUE((Rect{Vec2(-3.5f), Vec2(3.5f)}.Contains(places.back())));
            EXPECT_NEAR(Length(ball->Velocity()), 28, 0.1);
        }
        return places;
    };
    EXPECT_EQ(play(), play());
}

TEST_F(PhysicsTest, NoSpeedSkipsATriggerOrEntersItTwice) {
    int entries = 0;
    Count(Trigger("buff", {0, 0}, {0.05f, 1}).m_eventTriggerEnter, entries);
    // At 120 units per second a ball moves one unit per step, twenty times the trigger's width. At
    // 2 it needs most of the 90 steps to get past, covering 1.5 units.
    for (const float speed : {2.f, 14.f, 28.f, 56.f, 120.f}) {
        // Shifting the start changes where the steps fall in relation to the trigger.
        for (float start = -1; start < -0.5f; start += 0.07f) {
            entries = 0;
            // The trigger's top is at 0.5. This ball reaches down to 0.44 and touches it, while
            // the near miss reaches down to 0.52 and must not count.
            Rigidbody& ball = Ball({start, 0.55f}, {speed, 0});
            Rigidbody& nearMiss = Ball({start, 0.63f}, {speed, 0});
            Step(90);
            EXPECT_EQ(entries, 1) << speed << " from " << start;
            Destroy(&ball);
            Destroy(&nearMiss);
        }
    }
}

TEST_F(PhysicsTest, ATriggerIsFoundAtTheTipOfABounce) {
    int entries = 0;
    Solid("wall", {1, 0}, {1, 9});
    Count(Trigger("buff", {0.45f, 0}, {0.05f, 1}).m_eventTriggerEnter, entries);
    // In one step the ball travels 0.83: 0.39 to the wall's face at 0.5 and 0.44 back. It touches
    // the trigger neither where it starts nor where it ends, only on the way.
    const Rigidbody& ball = Ball({0, 0}, {100, 0});
    Step();
    EXPECT_LT(ball.Position().x, 0.1f);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, ABodyTakesThePlaceAndVelocityThatAHandlerGivesIt) {
    Rigidbody& ball = Ball({0, 0}, {28, 0});
    Trigger("buff", {1, 0}, {0.3f, 0.3f});
    Trigger("buff", {5, 5}, {0.3f, 0.3f});
    int entries = 0;
    On(ball.m_eventTriggerEnter, [&](const Contact& contact) {
        ++entries;
        ball.GetNode().SetWorldPosition(Vec2(5, 5));
        // The first buff sends the ball off at 6 and the second, at x = 5, at 12. Setting the
        // place again in the second handler cancels what step five had moved, so ten steps of 0.1
        // end at exactly y = 6.
        ball.SetVelocity({0, contact.otherNode.WorldPosition().x == 5 ? 12 : 6});
    });
    Step(4 + 1 + 10);  // into the first buff, into the second, and on
    EXPECT_EQ(entries, 2);
    EXPECT_THAT(ball.Position(), IsAt(5, 6));
}

TEST_F(PhysicsTest, WhatIsDestroyedInItsOwnContactHearsNoMoreButIsStillHeardOf) {
    BoxCollider& brick = Solid("block", {0, 1}, {2, 1});
    int brickHits = 0;
    int ballHits = 0;
    On(brick.m_eventCollisionEnter, [&](const Contact&) {
        ++brickHits;
        Destroy(&brick);
    });
    // Both balls are equally far from the brick and reach it in the same step. The brick is
    // already destroyed when its second contact is due, so it counts one, but each ball still has
    // to find its node and name.
    for (const float x : {-0.5f, 0.5f}) {
        On(Ball({x, 0}, {0, 14}).m_eventCollisionEnter, [&](const Contact& contact) {
            ballHits += contact.otherNode.Name() == "block";
            Destroy(&contact.own);
        });
    }
    // A collider without a rigidbody counts too: one brick and two balls.
    EXPECT_EQ(Physics::BodyCount(), 3);
    RunFrames(10);
    EXPECT_EQ(brickHits, 1);
    EXPECT_EQ(ballHits, 2);
    EXPECT_EQ(Physics::BodyCount(), 0);
}

TEST_F(PhysicsTest, ContactsStartAfreshOnReactivation) {
    Rigidbody& victim = Character({0, 0});
    victim.SetGravityScale(0);
    Rigidbody& enemy = Character({3, 0});
    enemy.SetKinematic(true);
    Node& strike = Trigger("attack", {0, 0}, {1, 2}, &enemy.GetNode()).GetNode();
    int blows = 0;
    Count(victim.m_eventTriggerEnter, blows);
    Step();
    // Only the trigger's node is moved; the kinematic enemy stays at x = 3.
    strike.SetWorldPosition(Vec2(0, 0.5f));
    Step();
    EXPECT_EQ(blows, 1);
    strike.SetWorldPosition(Vec2(0, 0.6f));
    Step(5);
    EXPECT_EQ(blows, 1);
    // No step runs between the two calls, so the contact has to be forgotten by the deactivation
    // itself, not by a step that finds the pair apart.
    strike.SetActive(false);
    strike.SetActive(true);
    Step();
    EXPECT_EQ(blows, 2);

    victim.SetSimulated(false);
    // While it is not simulated, the body is hidden from queries as well as from contacts.
    EXPECT_FALSE(Physics::OverlapCircle({0, 0.5f}, 0.1f, LayerMask::Of({"character"})));
    victim.SetSimulated(true);
    Step();
    EXPECT_EQ(blows, 3);
}

TEST_F(PhysicsTest, ACharacterStandsWalksIntoAWallHopsAndFallsWithItsFloor) {
    Node& floor = Solid("wall", {0, -0.5f}, {9, 1}).GetNode();
    Solid("wall", {1.5f, 1}, {1, 2});
    Rigidbody& spy = Character({0, 0.2f});
    int bumps = 0;
    Count(spy.m_eventCollisionEnter, bumps);
    RunSeconds(1);
    EXPECT_THAT(spy.Position(), IsAt(0, 0, 0.01));
    EXPECT_TRUE(Physics::OverlapArea({-0.1f, -0.05f}, {0.1f, -0.1f}));

    for (int step = 1; step <= 100; ++step) {
        spy.MovePosition(spy.Position() + Vec2(0.0125f, 0));
        Step();
        // The wall's face is at 1 and the character is 0.2 wide to each side, so it stops at 0.8,
        // which it reaches at step 64.
        EXPECT_NEAR(spy.Position().x, std::min(0.0125f * step, 0.8f), 0.015);
    }
    // One bump comes from landing on the floor and one from the wall; standing and pushing on add
    // none.
    EXPECT_EQ(bumps, 2);
    EXPECT_THAT(spy.Velocity(), IsAt(0, 0));

    spy.GetNode().SetScale(0.5f);
    spy.AddImpulse({-1, 1});
    Step();
    // The impulse goes into the velocity one for one, also at half scale, and then one step of
    // gravity takes its share.
    EXPECT_THAT(spy.Velocity(), IsAt(-1, 1 - 9.81 / 120));
    RunSeconds(2);
    // The character has been at rest, and has to notice that the floor is gone. Half a second of
    // free fall is about 1.23 units.
    floor.SetLocalPosition(Vec2(-20, -0.5f));
    RunSeconds(0.5);
    EXPECT_LT(spy.Position().y, -1);
}

TEST_F(PhysicsTest, CollidersFollowTheirNodesScaleTurnMirrorAndLayer) {
    WriteResource("Wedge.json", R"({"scale": 2, "children": [{"name": "wedge", "layer": "block", "pos": [1, 0],
        "PolygonCollider": {"offset": [0, -0.5], "points": [[0, 0], [1, 0], [0, 1]]}}]})");
    Node& root = *Instantiate("Wedge");
    const auto hit = [](Vec2 direction) {
        // A miss yields a default hit, whose point is the origin, so below IsAt(0, 0) means that
        // nothing was hit.
        return Physics::RayCast({0, 0}, direction, 9, LayerMask::Of({"block"})).value_or(CastHit()).point;
    };
    // Scale 2 turns the child's position and points into a wedge with corners at (2, -1), (4, -1)
    // and (2, 1), whose upright edge the ray meets.
    EXPECT_THAT(hit({1, 0}), IsAt(2, 0));
    root.SetScale({-1, 1, 1});
    EXPECT_THAT(hit({1, 0}), IsAt(0, 0));
    EXPECT_THAT(hit({-1, 0}), IsAt(-1, 0));
    // The mirrored wedge stood at (-1, 0), and a quarter turn anticlockwise takes it to (0, -1).
    root.SetAngle(90);
    EXPECT_THAT(hit({0, -1}), IsAt(0, -1));
    root.Child(0).SetLayer(Layer("wall"));
    EXPECT_THAT(hit({0, -1}), IsAt(0, 0));
    // Nothing of the shape is left at scale zero, and queries must not find it on any layer.
    root.SetScale(0);
    EXPECT_FALSE(Physics::OverlapCircle({0, 0}, 9));

    // The third point lies inside the line from (2, 0) to (0, 2), which makes a dent.
    Place("block", {0, 0}).Add<PolygonCollider>().SetPoints({{0, 0}, {2, 0}, {0.5f, 0.5f}, {0, 2}});
    Step();
    EXPECT_TRUE(LoggedError("convex"));
}

TEST_F(PhysicsTest, CastsFindTheNearestColliderThatTheyDoNotStartIn) {
    // The capsule surrounds the origin, so the casts from there start inside it and have to pass
    // over it.
    Character({0, -0.5f});
    Solid("wall", {6, 0}, {1, 9});
    const BoxCollider& near = Solid("block", {3, 0}, {2, 2});

    const CastHit circle = Physics::CircleCast({0, 0}, 0.5f, {4, 1}, 14).value();
    EXPECT_EQ(circle.collider, &near);
    // The block's face is at 2, so a circle of radius 0.5 stops at x = 1.5. Along (4, 1) it has
    // then risen by 1.5 / 4 = 0.375.
    EXPECT_THAT(circle.centroid, IsAt(1.5, 0.375));
    EXPECT_THAT(circle.point, IsAt(2, 0.375));
    EXPECT_THAT(circle.normal, IsAt(-1, 0));
    // The circle starts out touching the block, but a cast that moves away from it is no hit.
    EXPECT_FALSE(Physics::CircleCast(circle.centroid, 0.5f, {-1, 1}, 1));

    // A box is cast from its centre: its front is at 0.2, which leaves 1.8 to the block. The next
    // box has its front at 0.5 and the mask hides the block, which leaves 5 to the wall.
    EXPECT_NEAR(Physics::BoxCast({0, 0}, {0.4f, 0.2f}, {1, 0}, 10).value().distance, 1.8, 1e-3);
    EXPECT_NEAR(Physics::BoxCast({0, 0}, {1, 1}, {1, 0}, 10, LayerMask::Of({"wall"})).value().distance, 5, 1e-3);
    EXPECT_FALSE(Physics::RayCast({0, 0}, {0, 1}, 9));
    EXPECT_FALSE(Physics::RayCast({0, 0}, {1, 0}, 1.9f));
    EXPECT_THAT(Physics::RayCast({0, 3}, {0, -1}, 9).value().point, IsAt(0, 0.5));

    EXPECT_THAT(near.ClosestPoint({3.5f, 4}), IsAt(3.5, 1));
    EXPECT_THAT(near.ClosestPoint({3.5f, 0}), IsAt(3.5, 0));
}

TEST_F(PhysicsTest, AWeightSwingsOnItsRopeUntilEitherIsDestroyed) {
    for (const float mirror : {1.f, -1.f}) {
        Node& room = Place("Default", {1, 1});
        room.SetScale({2 * mirror, 2, 1});
        Rigidbody& rope = Place("Default", {0, 0}, &room).Add<Rigidbody>();
        // Without a Connect the hinge holds the rope to its place in the world, which is (1, 1)
        // here.
        rope.GetNode().Add<HingeJoint>();
        rope.GetNode().SetAngle(90);
        const auto hang = [&]() -> Rigidbody& {
            Node& node = Solid("object", {1, 0}, {0.2f, 0.2f}, &room).GetNode();
            // The joint is connected before its node has a body. Turned by 90 degrees, the rope's
            // point (0, -1) lies where the weight is placed.
            node.Add<HingeJoint>().Connect(rope, {0, -1});
            return node.Add<Rigidbody>();
        };
        Rigidbody& first = hang();
        Step();
        // The rope has to let go of a destroyed weight and carry the next one.
        Destroy(&first);
        const Rigidbody& weight = hang();

        RunSeconds(0.6);
        const Vec2 ropeEnd = rope.GetNode().WorldMatrix().Point({0, -1});
        EXPECT_THAT(weight.Position(), IsAt(ropeEnd.x, ropeEnd.y, 0.02));
        EXPECT_THAT(rope.Position(), IsAt(1, 1, 0.02));
        // The weight swings down from the side, clockwise in the plain room and the other way in
        // the mirrored one, so the product is negative in both.
        EXPECT_LT(rope.AngularVelocity() * mirror, -90);

        Destroy(&rope);
        RunSeconds(1);
        EXPECT_LT(weight.Position().y, -5);
        room.Destroy();
    }
}

TEST_F(PhysicsTest, DrawingSeesEvenMotionAt144HzAndLeavesNoTrace) {
    const Rigidbody& ball = Ball({0, 0}, {14.4f, 0});
    for (int frame = 1; frame <= 20; ++frame) {
        m_engine->RunFrame(1.0 / 144);
        const Vec2 stepped = ball.Position();
        // A frame moves the ball by 14.4 / 144 = 0.1, and what is drawn trails by one step, 0.12.
        // The first frame would give -0.02, before the start, so it is left out. The guard ends
        // with the if, and the stepped position must then be back exactly.
        if (const Physics::BetweenSteps drawing; frame > 1) {
            EXPECT_THAT(ball.Position(), IsAt(0.1 * frame - 14.4 * Time::kFixedStep, 0));
        }
        EXPECT_EQ(ball.Position(), stepped);
    }
}

}  // namespace
