#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "data/enums/BoardEnums.h"

// A level's map as its file has it. A key that is left out reads as 0, so a plain brick must say "e": -1.

/// A brick of shape `t` whose lower-left cell is (x, y), with its size in cells, colour, rotation and event.
struct TableGameBrick {
    int x = 0;
    int y = 0;
    int hp = 0;
    int w = 0;
    int h = 0;
    BRICK_SHAPE t{};
    BRICK_COLOR_TYPE c{};
    BRICK_ROTATION_TYPE r{};
    BRICK_EVENT_TYPE e{};
};
BOOST_DESCRIBE_STRUCT(TableGameBrick, (), (x, y, hp, w, h, t, c, r, e))

/// A buff tile in cell (x, y).
struct TableGameBuff {
    int x = 0;
    int y = 0;
    BUFF_TYPE buff{};
};
BOOST_DESCRIBE_STRUCT(TableGameBuff, (), (x, y, buff))

/// Rescue map number `i` of kind `t`, drawn on the square of `s` + 1 cells each way whose lower-left cell is (x, y).
struct TableEventMapInfo {
    bool Exists() const { return t != EVENT_MAP_TYPE::NONE; }

    int i = 0;
    EVENT_MAP_TYPE t = EVENT_MAP_TYPE::NONE;
    int x = 0;
    int y = 0;
    int s = 0;
};
BOOST_DESCRIBE_STRUCT(TableEventMapInfo, (), (i, t, x, y, s))

/// The map of level `l`: `w` columns by `h` rows, of which those above the board enter it later.
struct TableMap {
    int l = 0;
    int h = 0;
    int w = 0;
    std::vector<TableGameBrick> br;
    std::vector<TableGameBuff> bu;
    TableEventMapInfo em;
};
BOOST_DESCRIBE_STRUCT(TableMap, (), (l, h, w, br, bu, em))

namespace Table::Map {

/// The resource that holds the level's map.
std::string PathOf(int level);
/// Reads the level's map. One that is missing or broken is logged with its path and gives nothing.
std::optional<TableMap> GetTableMap(int level);

}  // namespace Table::Map
