/*
 * Checks the rules of a whole rescue room: which objects a group fires, when a mission is won or
 * lost, and what becomes of odd or broken maps. The mission tests play maps written in code in
 * both rooms. The later ones build rooms by number and size, and look at the physics world or the
 * log.
 */
#include "engine/physics/Physics.h"
#include "rescue/RoomTest.h"
#include "rescue/objects/ActionObject.h"
#include "rescue/objects/Rope.h"

namespace {

using Missions = RoomTest;
IN_BOTH_ROOMS(Missions);

TEST_P(Missions, AGroupFiresAllItsOwnThingsAndNoOthers) {
    Begin({.o = {Gate(-1, 1), Gate(0, 2), Gate(1, 2), {7, Mace, 1.6f, 1}, {8, WallWoodShort, -1, 1, 0, 2}},
           .r = {{7, 1.6f, 2, 2}}});
    m_room->ActivateEvent(2);
    RunSeconds(0.3);
    // The pins are still on their way out after 0.3 seconds. Were they started again, they would
    // not be gone at the next check.
    m_room->ActivateEvent(2);
    RunSeconds(0.3);
    ASSERT_EQ(All<ActionObject>().size(), 1u) << "the second brick does not start the pins again";
    EXPECT_NEAR(PlaceOf(The<ActionObject>()).x, -1, 1e-3f);
    EXPECT_TRUE(All<Rope>().empty());
    // Five objects were built, so the group has removed just two.
    EXPECT_EQ(All<EventMapObject>().size(), 3u);
}

TEST_P(Missions, MonstersAreBeatenWhenTheLastHasDiedButOnlyInTheirOwnMission) {
    const TableEventMap map{
        .e = {At(-1.5f), At(0), At(1.5f)},
        .o = {{1, DropCutter, -1.5f, 0, 0, 1}, {2, DropCutter, 0, 0, 0, 1}, {3, DropCutter, 1.5f, 0, 0, 2}}};
    for (const EVENT_MAP_TYPE kind : {EVENT_MAP_TYPE::MONSTER, EVENT_MAP_TYPE::TREASURE}) {
        Begin(map, kind);
        // Group 1 kills two of the three enemies, which must not yet win. Group 2 kills the last,
        // and that counts only in the monster mission.
        m_room->ActivateEvent(1);
        EXPECT_EQ(AwaitOutcome(3), Outcome::None);
        m_room->ActivateEvent(2);
        EXPECT_EQ(AwaitOutcome(3), kind == EVENT_MAP_TYPE::MONSTER ? Outcome::Won : Outcome::None);
        EXPECT_TRUE(All<Enermy>().empty());
    }
}

TEST_P(Missions, TheGirlsDeathLosesOnlyHerOwnMission) {
    // The gate is in group 0, which stays unfired, so the spy cannot reach the girl before the
    // rock falls on her.
    const TableEventMap map{.b = At(1), .s = At(-1), .o = {Gate(0, 0), {1, BigRock, 1, 0}}};
    Begin(map);
    ASSERT_EQ(AwaitOutcome(), Outcome::Lost);
    EXPECT_EQ(The<Spy>().State(), State::DIE);
    // The first outcome stands: a success reported after the loss must change nothing.
    The<EventMap>().MissionSuccess();
    EXPECT_EQ(m_outcome, Outcome::Lost);

    Begin(map, EVENT_MAP_TYPE::TREASURE);
    EXPECT_EQ(AwaitOutcome(4), Outcome::None);
    EXPECT_TRUE(All<Beauty>().empty());
}

TEST_P(Missions, UnknownKindsAreSkipped) {
    // The unknown enemy would stand between the spy and the girl. The win shows that it is left
    // out and the rest of the map still built.
    Begin({.b = At(1), .s = At(-1), .e = {At(0, ENERMY_TYPE(9))}, .o = {{1, OBJECT_TYPE(18)}, {2, NONE}}});
    EXPECT_EQ(AwaitOutcome(), Outcome::Won);
}

using Rooms = RescueTest;

TEST_F(Rooms, TheFrameCoversItsSquareOfTheBoard) {
    for (const RoomSize size : {RoomSize{5, 11}, RoomSize{7, 9}, RoomSize{8, 15}}) {
        BuildRoom(EVENT_MAP_TYPE::BEAUTY, 1, size);
        // With 11 columns a cell is 7.15 / 11 = 0.65. The room's corner lies one cell in and two
        // up, at (-2.925, -3.3), and five cells give a half side of 1.625.
        const float cell = 7.15f / size.columns;
        const Vec2 corner = Vec2(-3.575f, -4.6f) + Vec2(1, 2) * cell;
        const float half = size.cells * cell / 2;
        for (const Vec2 side : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            // Each ray starts 5 from the room's middle and runs inwards, so it meets the outer
            // face of the frame at 5 - 1.625 = 3.375 in the first case.
            const auto hit = Physics::RayCast(corner + half + side * 5.f, -side, 5, LayerMask::Of({"wall"}));
            ASSERT_TRUE(hit);
            EXPECT_NEAR(hit->distance, 5 - half, 0.01f);
        }
    }
}

TEST_F(Rooms, ALevelWithoutAMapHasNoRoom) {
    BuildRoom(EVENT_MAP_TYPE::NONE, 0, {});
    m_room->StartEvent();
    m_room->ActivateEvent(1);
    EXPECT_EQ(Physics::BodyCount(), 0);
}

TEST_F(Rooms, AMissingOrBrokenMapIsLoggedAndLeavesTheRoomEmpty) {
    // The spy's entry is valid and only the object's x is broken, yet no spy may appear: one bad
    // entry drops the whole map. Number 9002 has no file at all.
    WriteResource("Table/eventMap/Output/MONSTER/level_9001.json", R"({"s":{"x":0},"o":[{"x":"left"}]})");
    for (const int number : {9001, 9002}) {
        EXPECT_EQ(PlayRoom(EVENT_MAP_TYPE::MONSTER, number, {}, {1}), Outcome::None);
        EXPECT_TRUE(LoggedError(fmt::format("Table/eventMap/Output/MONSTER/level_{}", number)));
        EXPECT_TRUE(All<Spy>().empty());
    }
}

}  // namespace
