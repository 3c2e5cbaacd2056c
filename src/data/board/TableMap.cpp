#include "data/board/TableMap.h"

#include "engine/core/Log.h"
#include "util/JsonHelper.h"

namespace {
// A narrower board has no row above the fail line. The upper limits only keep a slip of the pen from eating memory.
constexpr int kMinColumns = 3;
constexpr int kMaxColumns = 100;
constexpr int kMaxRows = 10'000;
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
    return map;
}
