// Plays every shipped rescue map on the real physics.
#include <set>

#include "engine/core/Resources.h"
#include "rescue/characters/Enermy.h"
#include "rescue/characters/Spy.h"
#include "rescue/objects/EventMapObject.h"
#include "support/RescueTest.h"
#include "util/JsonHelper.h"
#include "util/Reflection.h"

namespace {

using enum EVENT_MAP_TYPE;

// Maps are numbered from 1 to this for each of the three kinds, which makes 48 to play.
constexpr int kMapsOfAKind = 16;

/// A map with its designer's notes, which the game ignores.
struct NotedMap : TableEventMap {
    // Orders of firing the groups that win and that lose; a map with no noted way to lose leaves
    // the second empty.
    std::vector<int> wins;
    std::vector<int> loses;

    // The set makes the groups unique and ascending, and the permutations below rely on that
    // order. Group 0 is dropped, so nothing marked with it is ever fired.
    std::vector<int> Groups() const {
        std::set<int> groups;
        for (const auto& object : o) groups.insert(object.b);
        for (const auto& rope : r) groups.insert(rope.b);
        groups.erase(0);
        return {groups.begin(), groups.end()};
    }
};
// The list of bases is empty, so the inherited members are named here too. Reflection doesn't know
// a field that is missing from this list.
BOOST_DESCRIBE_STRUCT(NotedMap, (), (bg, b, s, e, o, r, el, wins, loses))

NotedMap Load(EVENT_MAP_TYPE kind, int number) {
    return Util::JsonHelper::LoadResource<NotedMap>(EventMap::PathOf({number, kind})).value();
}

class RescueMap : public RescueTest, public testing::WithParamInterface<std::tuple<EVENT_MAP_TYPE, int>> {
protected:
    static constexpr double kMinute = 60;

    Outcome Play(const std::vector<int>& groups, RoomSize size = {}, double pauseSeconds = kShotSeconds) {
        return PlayRoom(m_kind, m_number, size, groups, pauseSeconds);
    }

    const EVENT_MAP_TYPE m_kind = std::get<0>(GetParam());
    const int m_number = std::get<1>(GetParam());
    // Must stay below the kind and the number, since members are initialised in the order of their
    // declaration and this one reads both.
    const NotedMap m_map = Load(m_kind, m_number);
};

INSTANTIATE_TEST_SUITE_P(
    , RescueMap, testing::Combine(testing::Values(BEAUTY, MONSTER, TREASURE), testing::Range(1, kMapsOfAKind + 1)),
    [](const auto& way) {
        // Gives test names such as BEAUTY1, which must be unique within the suite.
        return std::string(Util::Reflection::NameOf(std::get<0>(way.param))) + std::to_string(std::get<1>(way.param));
    });

TEST_P(RescueMap, RestsUntilAGroupIsFired) {
    BuildRoom(m_kind, m_number, {});
    // Counted before the event starts, so that anything destroyed during the idle minute is
    // noticed.
    const size_t things = All<EventMapObject>().size();
    m_room->StartEvent();
    ASSERT_EQ(AwaitOutcome(kMinute), Outcome::None);

    const auto expectStanding = [&](const Component& character, const TableEventMapCharacter& start) {
        EXPECT_LT(Length(PlaceOf(character) - Vec2(start.x, start.y)), 0.1f) << "from " << start.x << ", " << start.y;
    };
    EXPECT_EQ(All<EventMapObject>().size(), things);
    expectStanding(*All<Spy>().at(0), m_map.s.value());
    ASSERT_EQ(All<Enermy>().size(), m_map.e.size());
    // Pairs enemies with the map by position, so they must be found in the order in which the map
    // lists them.
    for (size_t i = 0; i < m_map.e.size(); ++i) expectStanding(*All<Enermy>()[i], m_map.e[i]);
}

TEST_P(RescueMap, WinsAndLosesAsNotedWhateverItsSizeAndThePauses) {
    // Pairs the extreme sizes with short and longer pauses instead of trying every combination.
    // The last way leaves a whole minute between shots, at the default size.
    const std::pair<RoomSize, double> kWays[] = {
        {kSmallestRoom, 1}, {kLargestRoom, 1}, {kSmallestRoom, kShotSeconds}, {kLargestRoom, 2}, {{}, kMinute}};
    for (const auto& [size, pause] : kWays) {
        SCOPED_TRACE(testing::Message() << size.cells << " cells, " << pause << " s apart");
        EXPECT_EQ(Play(m_map.wins, size, pause), Outcome::Won);
        if (m_map.loses.empty()) continue;
        EXPECT_EQ(Play(m_map.loses, size, pause), Outcome::Lost);
    }
}

TEST_P(RescueMap, NoOrderLeavesThePlayerWithoutAnOutcome) {
    std::vector<int> order = m_map.Groups();
    // Tries every order once: three groups make six plays. It must begin with the ascending order,
    // as the search ends when the permutations wrap round to it. A map without groups is still
    // played once.
    do {
        EXPECT_NE(Play(order), Outcome::None) << testing::PrintToString(order);
    } while (std::ranges::next_permutation(order).found);
}

using RescueMaps = GameDataTest;

TEST_F(RescueMaps, UseEveryObjectEnemyAndBackgroundAndMostCanBeLost) {
    std::set<OBJECT_TYPE> objects;
    std::set<ENERMY_TYPE> enemies;
    std::set<int> backgrounds;
    size_t beams = 0;
    for (const EVENT_MAP_TYPE kind : {BEAUTY, MONSTER, TREASURE}) {
        int losable = 0;
        for (int number = 1; number <= kMapsOfAKind; ++number) {
            const NotedMap map = Load(kind, number);
            for (const auto& object : map.o) objects.insert(object.t);
            for (const auto& enemy : map.e) enemies.insert(enemy.t);
            backgrounds.insert(map.bg);
            beams += map.el.size();
            losable += !map.loses.empty();
        }
        // More than 8 of the 16, so at least 9 maps need a noted way to lose.
        EXPECT_GT(losable, kMapsOfAKind / 2);
        // Map 17 must not exist; whoever adds one has to raise kMapsOfAKind, which also brings it
        // into the tests above.
        EXPECT_FALSE(Resources::Find(EventMap::PathOf({kMapsOfAKind + 1, kind}), ".json")) << "a map goes untested";
    }
    EXPECT_EQ(objects.size(), static_cast<size_t>(OBJECT_TYPE::Lava));
    // Enemies are numbered from 0, hence the one added to the last.
    EXPECT_EQ(enemies.size(), static_cast<size_t>(ENERMY_TYPE::turret) + 1);
    EXPECT_EQ(backgrounds, (std::set{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_GT(beams, 0u);
}

}  // namespace
