/*
 * Puts small maps written inline into a physics room and checks how pins, ropes, explosives,
 * balls, traps and liquids act on each other and on the characters. A test usually builds its map
 * with Begin, which also sets the characters going, then triggers groups by number through
 * ActivateEvent, lets game time pass and looks at positions, surviving objects or the outcome. The
 * suite runs once in the smallest room and once in the largest, so the expected numbers have to
 * hold in both.
 */
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "rescue/RoomTest.h"
#include "rescue/objects/ActionObject.h"
#include "rescue/objects/Arrow.h"
#include "rescue/objects/BigBall.h"
#include "rescue/objects/Dynamite.h"
#include "rescue/objects/Lava.h"
#include "rescue/objects/Rope.h"
#include "rescue/objects/Treasure.h"
#include "rescue/objects/Water.h"

namespace {

using Objects = RoomTest;
IN_BOTH_ROOMS(Objects);

TEST_P(Objects, APinSlidesOutAlongItselfAndTheWoodenWallGoesAtOnce) {
    Begin({.o = {{1, PinShort, 0, 1, 90, 1}, {2, WallWoodLong, 0, -1, 0, 1}}});
    const Collider& rod = *The<ActionObject>().GetNode().GetAll<Collider>().at(0);
    // Pin and wall both carry group 1, the last value of their entries, so one call acts on the
    // two. The wall is gone before any frame runs, which leaves the pin as the one ActionObject.
    m_room->ActivateEvent(1);
    EXPECT_EQ(All<ActionObject>().size(), 1u);

    RunSeconds(0.25);
    // At 90 degrees the pin travels straight down: from y 1 it covers 1.5 in a quarter of a second
    // and should be near -0.5, with no drift in x.
    EXPECT_NEAR(PlaceOf(rod).x, 0, 0.01f);
    EXPECT_NEAR(PlaceOf(rod).y, 1 - 1.5f, 0.15f);
    RunSeconds(0.3);
    EXPECT_TRUE(All<ActionObject>().empty());
}

TEST_P(Objects, ARopeKeepsSwingingAsWidelyAsItBeganUntilItIsCut) {
    // The rope hangs from (0, 1.5) and the mace starts at (x, 0.5), so the load is x across and 1
    // down. For x = 1 that gives 45 degrees and a length of about 1.41; for x = 0 the rope is
    // upright and must stay so.
    for (const auto& [x, degrees] : {std::pair(1.f, 45.f), {0.3f, 16.7f}, {0.f, 0.f}}) {
        Begin({.o = {{7, Mace, x, 0.5f}}, .r = {{7, 0, 1.5f, 2}}});
        const Node& rope = The<Rope>().GetNode();
        const float length = Length(Vec2(x, 1));
        EXPECT_NEAR(rope.Angle(), degrees, 0.1f);
        EXPECT_NEAR(rope.GetAll<SpriteRenderer>().at(0)->Size().y, length, 1e-3f);

        RunSeconds(60);
        float widest = 0;
        // Samples three seconds of frames after a full minute, taking the larger side of the
        // swing. The tolerance grows with the angle: 9.1 degrees for the 45 degree swing, but just
        // 0.1 for the rope that hangs still.
        for (int frame = 0; frame < 180; ++frame, RunFrames()) widest = std::max(widest, std::abs(rope.Angle()));
        EXPECT_NEAR(widest, degrees, 0.2f * degrees + 0.1f);
        // The fixture's using enum brings in enumerators such as BigBall, which hide the classes
        // of the same name, so the type has to be written with the class keyword.
        EXPECT_NEAR(Length(PlaceOf(The<class BigBall>()) - Vec2(0, 1.5f)), length, 0.02f);

        m_room->ActivateEvent(2);
        RunSeconds(2);
        EXPECT_TRUE(All<Rope>().empty());
        EXPECT_LT(PlaceOf(The<class BigBall>()).y, -1.5f) << "it falls, and the frame does not use it up";
    }
}

TEST_P(Objects, ARopeWhoseLoadIsUsedUpInMidSwingComesToHangStraight) {
    // The mace starts 1.3 across and 0.55 below its anchor, a radius of about 1.41. The lowest
    // point of its swing is therefore near y 0.54, right at the cogwheel, and the two meet in mid
    // swing.
    Begin({.o = {{1, Mace, -1.3f, 1.4f}, {2, Cogwheel, 0, 0.5f}}, .r = {{1, 0, 1.95f}}});
    RunSeconds(5);
    EXPECT_TRUE(All<class BigBall>().empty());
    EXPECT_NEAR(The<Rope>().GetNode().Angle(), 0, 1);
}

TEST_P(Objects, WhatHangsCanBeNeitherSeenNorHurtUntilItsRopeIsCut) {
    // The blast sits 0.7 above the girl and 0.4 above the chest, so an outcome of None means that
    // hanging kept them unhurt. Group 2 sets it off, while group 1 cuts the rope.
    const TableEventMapObject blast{2, Dynamite, 1.2f, -1, 0, 2};
    const TableEventMap girl{.b = {{1.2f, -1.7f}}, .s = At(-1.5f), .o = {blast}, .r = {{0, 1.2f, 1, 1, true}}};
    const TableEventMap chest{.s = At(-1.5f), .o = {{1, Treasure, 1.2f, -1.4f}, blast}, .r = {{1, 1.2f, 1, 1}}};
    for (const TableEventMap& map : {girl, chest}) {
        Begin(map);
        m_room->ActivateEvent(2);
        EXPECT_EQ(AwaitOutcome(3), Outcome::None);
        EXPECT_EQ(The<Spy>().State(), State::WAIT);
        m_room->ActivateEvent(1);
        EXPECT_EQ(AwaitOutcome(), Outcome::Won);
    }
}

TEST_P(Objects, DynamiteRestsOnAWallButSetsOffItsNeighbourAndBurstsOnTheFloor) {
    Begin({.o = {{1, WallStoneLong, -1, 0},
                 {2, WallStoneLong, 1, 0},
                 {3, Dynamite, -1.7f, 0.4f, 0, 1},
                 {4, Dynamite, -0.9f, 0.4f, 0, 2},
                 {5, Dynamite, -0.1f, 0.4f},
                 {6, Dynamite, 1.5f, 0.4f},
                 {7, Dynamite, 1.5f, -1}}});
    RunSeconds(2);
    // Number 7 has no wall beneath it and has burst on the floor by now; numbers 3 to 6 still lie
    // on the walls.
    EXPECT_EQ(All<class Dynamite>().size(), 4u);

    m_room->ActivateEvent(1);
    // Group 1 holds number 3 alone. Number 4 is 0.8 away from it and 5 is 0.8 further on, so the
    // blast passes along the row, but 6 lies 1.6 beyond 5 and survives.
    RunSeconds(0.2);
    EXPECT_EQ(All<class Dynamite>().size(), 1u);
    m_room->ActivateEvent(2);
    EXPECT_EQ(All<DynamiteExplosion>().size(), 3u) << "one that is gone does not go off again";
    RunSeconds(1);
    EXPECT_TRUE(All<DynamiteExplosion>().empty());
}

TEST_P(Objects, ABallIsGoneOneSecondAfterItsFirstHit) {
    Begin({.o = {{1, BigBall, 0, -1.62f}, {2, Water, 0, -1.2f}, {3, Water, 0, 0}}});
    // The picture is destroyed during the test, so it is held by a Ref that can be asked
    // afterwards whether its target still exists.
    const Ref<SpriteRenderer> picture = The<class BigBall>().GetNode().Get<SpriteRenderer>();
    // Fading marks the first hit. The second water starts 1.2 higher and comes later, and must not
    // restart the second that is already running.
    ASSERT_TRUE(RunUntil([&] { return picture->GetColor().a < 1; }));
    RunSeconds(0.9);
    EXPECT_TRUE(picture);
    RunSeconds(0.2);
    EXPECT_FALSE(picture);
}

TEST_P(Objects, TheTrapArmsAfterASecondAndShootsOnceItSeesSomebody) {
    const auto arrowsLeft = [&] { return std::ranges::count_if(All<Arrow>(), &Arrow::IsActive); };
    const TableEventMapObject trap{1, TrapArrow, -1.8f, -1.35f};
    Begin({.s = At(-1), .o = {trap}});
    EXPECT_EQ(AwaitOutcome(0.95), Outcome::None);
    EXPECT_EQ(AwaitOutcome(0.3), Outcome::Lost);

    // Now a gate stands between the trap and the man, so the trap has long been armed but keeps
    // its three arrows. Pulling the gate opens the view, and that alone must make it shoot.
    Begin({.e = {At(1)}, .o = {trap, Gate(0, 1)}});
    RunSeconds(3);
    EXPECT_EQ(arrowsLeft(), 3);
    m_room->ActivateEvent(1);
    RunSeconds(1.5);
    EXPECT_EQ(arrowsLeft(), 0);
}

TEST_P(Objects, WaterTurnsAWholePoolOfLavaToStoneThatTheSpyWadesThrough) {
    for (int seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding comes before Begin because the drops already have their places when it returns.
        // Ten seeds try ten different scatterings.
        Random::Seed(seed);
        Begin({.b = At(1.5f),
               .s = At(-1.5f),
               .o = {Gate(-0.7f, 1),
                     Gate(0.7f, 1),
                     {1, Lava, -0.3f, -1.7f},
                     {2, Lava, 0.3f, -1.7f},
                     {3, Lava, 0, -1.4f},
                     {4, Water, 0.2f, 1.5f}}});
        // One Lava entry in the map becomes five drops, so the three entries give 15.
        EXPECT_EQ(std::ranges::count_if(All<class Lava>(), &Lava::IsLava), 15);
        for (const auto* drop : All<class Water>()) EXPECT_LE(std::abs(PlaceOf(*drop).x - 0.2f), 0.1f);

        RunSeconds(3);
        EXPECT_EQ(std::ranges::count_if(All<class Lava>(), &Lava::IsLava), 0);
        EXPECT_TRUE(All<class Water>().empty());
        // Both gates are in group 1 and fenced the pool in until now. The spy can win only by
        // crossing from -1.5 to 1.5, over the stone.
        m_room->ActivateEvent(1);
        EXPECT_EQ(AwaitOutcome(), Outcome::Won);
    }
}

TEST_P(Objects, LavaAndBlastsSpoilTheTreasureButWaterAndRocksDoNot) {
    for (const auto& [kind, outcome] : {std::pair(Lava, Outcome::Lost),
                                        {Dynamite, Outcome::Lost},
                                        {Water, Outcome::None},
                                        {BigRock, Outcome::None}}) {
        Begin({.o = {{1, Treasure, 0, -1.7f}, {2, kind, 0, 0}}}, EVENT_MAP_TYPE::TREASURE);
        EXPECT_EQ(AwaitOutcome(2), outcome);
        const Color color = The<class Treasure>().GetNode().Get<SpriteRenderer>()->GetColor();
        // A spoilt chest is darkened to 0.4, and an unharmed one keeps its full colour.
        EXPECT_FLOAT_EQ(color.r, outcome == Outcome::Lost ? 0.4f : 1);
    }
}

TEST_P(Objects, WhatAGroupSetsOffBearsItsMark) {
    Build({.o = {{1, PinLong, 0, 0, 90, 1},
                 {2, WallWoodLong, 0, -1, 0, 2},
                 {3, Dynamite, 1, 1, 0, 3},
                 {4, DropCutter, -1, 1, 0, 1},
                 {5, PinShort, 1, -1.5f}},
           .r = {{3, 1, 2, 2}}});
    std::string marks;
    for (const SpriteRenderer* part : All<SpriteRenderer>()) {
        if (part->IsActive() && part->GetSprite()->Path().starts_with("marks/"))
            marks += part->GetSprite()->Path().back();
    }
    // The expected marks are 1 for the long pin, 2 for the wall, 3 for the dynamite, 2 for its
    // rope and 1 for the cutter. The short pin has no group and adds nothing.
    EXPECT_EQ(marks, "12321");
}

}  // namespace
