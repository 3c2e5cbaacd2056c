#pragma once

#include <fmt/format.h>

#include "rescue/characters/Beauty.h"
#include "rescue/characters/Enermy.h"
#include "rescue/characters/Spy.h"
#include "support/RescueTest.h"
#include "util/JsonHelper.h"

/// Runs a map written in the test, once in the smallest room and once in the largest.
class RoomTest : public RescueTest, public testing::WithParamInterface<bool> {
protected:
    using enum OBJECT_TYPE;
    using enum ENERMY_TYPE;
    using State = CHARACTER_STATE;

    static constexpr float kFloor = -1.9f;

    static TableEventMapCharacter At(float x, ENERMY_TYPE kind = man) { return {x, kFloor, {}, kind}; }
    /// A short pin that stands on the floor, and is pulled upwards.
    static TableEventMapObject Gate(float x, int group) { return {0, PinShort, x, kFloor + 0.6f, 270, group}; }

    /// Builds the map and sets its characters going.
    void Begin(const TableEventMap& map, EVENT_MAP_TYPE kind = EVENT_MAP_TYPE::BEAUTY) {
        Build(map, kind);
        m_room->StartEvent();
    }

    void Build(const TableEventMap& map, EVENT_MAP_TYPE kind = EVENT_MAP_TYPE::BEAUTY) {
        constexpr int kNumber = 9000;
        WriteResource(EventMap::PathOf({kNumber, kind}) + ".json", Util::JsonHelper::SerializeObject(map));
        BuildRoom(kind, kNumber, GetParam() ? kLargestRoom : kSmallestRoom);
    }

    /// The first of that class in the room, which must be there.
    template <class T>
    T& The() const {
        return *All<T>().at(0);
    }
};

#define IN_BOTH_ROOMS(Fixture)                           \
    INSTANTIATE_TEST_SUITE_P(, Fixture, testing::Bool(), \
                             [](const auto& way) { return way.param ? "Largest" : "Smallest"; })
