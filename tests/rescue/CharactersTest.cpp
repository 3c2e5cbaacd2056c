/*
 * Plays small rescue rooms to check how the spy, the girl and the enemies walk, choose goals, kill
 * and die. A test describes a room as a map, with the characters and objects at given places, and
 * then lets time run until a state or an outcome appears. Build leaves the characters waiting,
 * while Begin is used where they should act at once. The tests run in both kinds of room, so
 * distances are in room units.
 */
#include "data/views/SpyData.h"
#include "engine/animation/Skeleton.h"
#include "rescue/RoomTest.h"
#include "rescue/characters/Bullet.h"
#include "rescue/objects/Treasure.h"

namespace {

class Characters : public RoomTest {
protected:
    /// Whether the room's one character, of whatever class, dies within a few seconds.
    bool DiesSoon() {
        // The first class found is taken, so the room must hold a single character. The casts give
        // the branches a common type, which the conditional needs.
        const Character& victim = !All<Spy>().empty()      ? static_cast<Character&>(The<Spy>())
                                  : !All<Beauty>().empty() ? static_cast<Character&>(The<Beauty>())
                                                           : The<Enermy>();
        // The dead are removed from the room after a while, so the wait ends as soon as the state
        // turns to DIE.
        return RunUntil([&] { return victim.State() == State::DIE; }, 2.5);
    }
};
IN_BOTH_ROOMS(Characters);

TEST_P(Characters, TheSpyWaitsForTheStartThenWalksLevelToTheGirl) {
    Build({.b = At(1.5f), .s = At(-1.5f)});
    RunSeconds(1);
    Spy& spy = The<Spy>();
    EXPECT_EQ(spy.State(), State::WAIT);

    m_room->StartEvent();
    RunSeconds(1);
    EXPECT_NEAR(PlaceOf(spy).x, 0, 0.05f) << "1.5 room units a second";

    // Keeps the highest point of the walk, since a hop would be missed by looking at the end
    // alone.
    float highest = kFloor;
    ASSERT_TRUE(RunUntil([&] {
        highest = std::max(highest, PlaceOf(spy).y);
        return spy.State() == State::EXCLAMATION;
    }));
    // The spy has reached the girl, but the win comes only after his exclamation, between 0.45 and
    // 0.55 seconds later.
    EXPECT_EQ(AwaitOutcome(0.45), Outcome::None);
    EXPECT_LT(std::max(highest, PlaceOf(spy).y), kFloor + 0.03f);
    EXPECT_EQ(AwaitOutcome(0.1), Outcome::Won);
    EXPECT_EQ(spy.State(), State::CLEAR);
    EXPECT_EQ(All<Skeleton>().at(0)->AnimationName(), "happy");
    EXPECT_EQ(All<Skeleton>().at(1)->AnimationName(), "happy3");
}

TEST_P(Characters, TheChosenSpyOpensTheTreasureAndCanNoLongerDie) {
    const SpyData& chosen = Data::Spy::spyDatas.back();
    // Has to be set before Begin, which creates the spy from the player's choice.
    Player().spyIndex = chosen.index;
    Begin({.s = At(1.5f), .o = {{1, Treasure, -1.5f, -1.7f}}}, EVENT_MAP_TYPE::TREASURE);
    ASSERT_EQ(AwaitOutcome(), Outcome::Won);
    EXPECT_EQ(The<Spy>().ClassName(), "SpyMan");
    EXPECT_EQ(The<Skeleton>().SkinName(), "suit_" + chosen.name);
    EXPECT_EQ(The<Skeleton>().AnimationName(), "happy_" + chosen.name);
    // The object kind Treasure hides the class of that name, so the class keyword is needed here.
    EXPECT_TRUE(The<class Treasure>().GetNode().Find("m_objLight")->IsActive());

    // Once cleared, a spy ignores even a direct change to DIE.
    The<Spy>().ChangeState(State::DIE);
    EXPECT_EQ(The<Spy>().State(), State::CLEAR);
}

TEST_P(Characters, TheNearerSideWinsAndATieGoesLeft) {
    // The girl is 1.7 away on the left and the treasure 1.2 on the right, so he turns right. In
    // the next room both treasures are 1.5 away, and left wins.
    Begin({.b = At(-1.7f), .s = At(0), .o = {{1, Treasure, 1.2f, -1.7f}}});
    RunSeconds(0.2);
    EXPECT_TRUE(The<Spy>().IsFacingRight());

    Begin({.s = At(0), .o = {{1, Treasure, -1.5f, -1.7f}, {2, Treasure, 1.5f, -1.7f}}});
    RunSeconds(0.2);
    EXPECT_FALSE(The<Spy>().IsFacingRight());

    // The enemy in the middle has the same tie, between the spy and another enemy.
    Begin({.s = At(-1.5f), .e = {At(0, zombie), At(1.5f, mummy)}});
    RunSeconds(0.2);
    EXPECT_EQ(The<Enermy>().State(), State::EXCLAMATION);
    EXPECT_FALSE(The<Enermy>().IsFacingRight());
}

TEST_P(Characters, AWallHidesTheGoalEvenFromOneWhoLeansOnIt) {
    // The first place is well away from the gate at 0, the second right against it. In neither may
    // he see the girl or be pushed along, until group 1 opens the gate.
    for (const float x : {-1.5f, -0.28f}) {
        Begin({.b = At(1.5f), .s = At(x), .o = {Gate(0, 1)}});
        RunSeconds(2);
        EXPECT_EQ(The<Spy>().State(), State::WAIT);
        EXPECT_NEAR(PlaceOf(The<Spy>()).x, x, 0.02f);

        m_room->ActivateEvent(1);
        EXPECT_EQ(AwaitOutcome(), Outcome::Won);
    }
}

TEST_P(Characters, WalkersJumpOntoAWallThatLiesOnTheFloor) {
    const TableEventMapObject step{1, WallStoneShort, 0, kFloor + 0.08f};
    Begin({.b = At(1.6f), .s = At(-1.5f), .o = {step}});
    EXPECT_EQ(AwaitOutcome(), Outcome::Won);

    Begin({.b = At(1.6f), .e = {At(-1.5f)}, .o = {step}});
    EXPECT_EQ(AwaitOutcome(), Outcome::Lost);
}

TEST_P(Characters, EachDangerKillsThoseItShouldAndNoOthers) {
    // Every victim stands at x = 0. Group 1 fires at once.
    const struct {
        const char* name;
        // The sixth number of an object is its group. The cutter that hangs is in group 2, which
        // is never fired here, so it must stay up and harm nobody.
        TableEventMap map;
        bool killsHeroes;
        // The two flags differ for a reason: arrows, cogwheels and beams kill only the spy and the
        // girl, while a falling treasure kills only enemies.
        bool killsEnemies;
    } dangers[] = {
        {"a ball from above", {.o = {{1, BigBall, 0.05f, 0}}}, true, true},
        {"a rock from above", {.o = {{1, BigRock, 0, 0}}}, true, true},
        {"a mace from above", {.o = {{1, Mace, 0, 0}}}, true, true},
        {"a pendulum from above", {.o = {{1, Pendulum, 0, 0}}}, true, true},
        {"a ball from the side", {.o = {{1, BigBall, 0.49f, -1.62f}}}, false, false},
        {"a treasure from above", {.o = {{1, Treasure, 0, 0}}}, false, true},
        {"a treasure from the side", {.o = {{1, Treasure, 0.52f, -1.7f}}}, false, false},
        {"a cutter", {.o = {{1, DropCutter, 0, 1, 0, 1}}}, true, true},
        {"a cutter that hangs", {.o = {{1, DropCutter, 0, -0.8f, 0, 2}}}, false, false},
        {"a blast", {.o = {{1, Dynamite, 0.7f, -1.2f, 0, 1}}}, true, true},
        {"a blast out of reach", {.o = {{1, Dynamite, 1.1f, -1.2f, 0, 1}}}, false, false},
        {"lava", {.o = {{1, Lava, 0, 0}}}, true, true},
        {"water", {.o = {{1, Water, 0, 0}}}, false, false},
        {"arrows", {.o = {{1, TrapArrow, 1.7f, -1.35f, 180}}}, true, false},
        {"a cogwheel", {.o = {{1, Cogwheel, 0.4f, -1.4f}}}, true, false},
        {"a beam drawn rightwards", {.el = {{-1, -1.4f, 1}}}, true, false},
        {"a beam drawn leftwards", {.el = {{1, -1.4f, -1}}}, true, false},
        {"a beam drawn away", {.el = {{-0.5f, -1.4f, -2}}}, false, false},
    };
    for (const auto& danger : dangers) {
        const auto dies = [&](auto addVictim) {
            // Each victim gets a fresh copy of the map, so that none is left over from the one
            // before.
            TableEventMap map = danger.map;
            addVictim(map);
            // Build without a start keeps the victim standing at x = 0, where the danger is aimed.
            Build(map);
            m_room->ActivateEvent(1);
            return DiesSoon();
        };
        SCOPED_TRACE(danger.name);
        EXPECT_EQ(dies([](TableEventMap& map) { map.s = At(0); }), danger.killsHeroes) << "the spy";
        EXPECT_EQ(dies([](TableEventMap& map) { map.b = At(0); }), danger.killsHeroes) << "the girl";
        for (const ENERMY_TYPE kind : {man, robot, turret}) {
            EXPECT_EQ(dies([&](TableEventMap& map) { map.e = {At(0, kind)}; }), danger.killsEnemies)
                << "enemy " << static_cast<int>(kind);
        }
    }
}

TEST_P(Characters, TheStrongerEnemyKillsTheWeakerAndEqualsKeepThePeace) {
    for (const ENERMY_TYPE left : {man, mummy, zombie, robot, turret}) {
        for (const ENERMY_TYPE right : {man, mummy, zombie, robot, turret}) {
            Begin({.e = {At(-1, left), At(1, right)}});
            // The loser is destroyed during the fight. A Ref then compares equal to null, where a
            // plain pointer would dangle.
            const Ref<Enermy> leftOne = All<Enermy>().at(0);
            const Ref<Enermy> rightOne = All<Enermy>().at(1);
            RunSeconds(4.5);
            SCOPED_TRACE(fmt::format("{} against {}", fmt::underlying(left), fmt::underlying(right)));
            // The order of the kinds is their order of strength. For equal kinds both comparisons
            // hold, so both must live; otherwise exactly one does.
            EXPECT_EQ(leftOne != nullptr, left >= right);
            EXPECT_EQ(rightOne != nullptr, right >= left);
        }
    }
}

TEST_P(Characters, EveryEnemyHuntsTheSpyAndTheGirl) {
    for (const ENERMY_TYPE kind : {man, mummy, zombie, robot, turret}) {
        Begin({.s = At(1), .e = {At(-1, kind)}});
        EXPECT_EQ(AwaitOutcome(), Outcome::Lost);
        EXPECT_TRUE(RunUntil([&] { return All<Spy>().empty(); }, 2));

        Begin({.b = At(-1), .e = {At(1, kind)}});
        EXPECT_EQ(AwaitOutcome(), Outcome::Lost);
    }
}

TEST_P(Characters, ATurretsShotFliesLevelAndSpoilsATreasureThatDropsInItsWay) {
    Begin({.b = At(1.7f), .e = {At(-1.7f, turret)}, .o = {{1, Treasure, 0.5f, 0}}}, EVENT_MAP_TYPE::TREASURE);
    ASSERT_TRUE(RunUntil([&] { return !All<Bullet>().empty(); }));
    const Vec2 start = The<Bullet>().GetNode().WorldPosition();
    RunSeconds(0.1);
    const Vec2 way = Vec2(The<Bullet>().GetNode().WorldPosition()) - start;
    // 0.4 in a tenth of a second is a speed of 4 units a second.
    EXPECT_NEAR(way.x, 0.4f, 0.04f);
    EXPECT_NEAR(way.y, 0, 1e-3f);

    // Puts the treasure half a unit ahead of the bullet, which gets there in about 0.125 seconds,
    // well within the 0.3 allowed.
    The<class Treasure>().GetNode().SetWorldPosition(start + way + Vec2(0.5f, 0));
    EXPECT_EQ(AwaitOutcome(0.3), Outcome::Lost);
    EXPECT_TRUE(All<Bullet>().empty());
    EXPECT_EQ(The<Beauty>().State(), State::DIE) << "she falls with the mission";
}

}  // namespace
