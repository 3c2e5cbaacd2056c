/*
 * Looks up a room's winning order in the JSON notes of its map; notes that fail to load give an
 * empty order.
 */
#include "playtest/bot/RoomOrder.h"

#include "rescue/EventMap.h"
#include "util/JsonHelper.h"

namespace {

struct RoomNotes {
    std::vector<int> wins;
};
BOOST_DESCRIBE_STRUCT(RoomNotes, (), (wins))

}  // namespace

std::vector<int> WinningOrder(const TableEventMapInfo& room) {
    if (!room.Exists()) return {};
    return Util::JsonHelper::LoadResource<RoomNotes>(EventMap::PathOf(room)).value_or(RoomNotes()).wins;
}
