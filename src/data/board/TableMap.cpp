#include "data/board/TableMap.h"

#include "engine/core/Log.h"
#include "util/JsonHelper.h"

namespace {
// A narrower board has no row above the fail line. The upper limits only keep a slip of the pen from eating memory.
constexpr int kMinColumns = 3;
constexpr int kMaxColumns = 100;
constexpr int kMaxRows = 10'000;
// In a smaller room, the physics slows to a crawl.
constexpr int kMaxRoomsAcross = 5;

// A room may overhang the board, but not by more than the widest board.
bool CanBeBuilt(const TableEventMapInfo& room, int columns) {
    const auto isNear = [](int cells) { return cells >= -kMaxColumns && cells <= kMaxColumns; };
    return isNear(room.x) && isNear(room.y) && isNear(room.s) && (room.s + 1) * kMaxRoomsAcross >= columns;
}
}  // namespace

std::string Table::Map::PathOf(int level) {
    return fmt::format("Table/brickMap/Output/level_{:04}", level);
}

std::optional<TableMap> Table::Map::GetTableMap(int level) {
    std::optional<TableMap> map = Util::JsonHelper::LoadResource<TableMap>(PathOf(level));
    if (map && (map->w < kMinColumns || map->w > kMaxColumns || map->h < 1 || map->h > kMaxRows)) {
        Log::Error("{}: a map cannot be {} columns by {} rows", PathOf(level), map->w, map->h);
        return std::nullopt;
    }
    if (map && map->em.Exists() && !CanBeBuilt(map->em, map->w)) {
        Log::Error("{}: a room cannot be of size {} at ({}, {})", PathOf(level), map->em.s, map->em.x, map->em.y);
        return std::nullopt;
    }
    return map;
}
