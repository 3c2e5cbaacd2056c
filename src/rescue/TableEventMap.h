#pragma once

#include <optional>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

// A rescue map as its file has it. Places are in room units, from the centre of a room that is 4.3 of them wide.

BOOST_DEFINE_ENUM_CLASS(CHARACTER_DIRECTION, RIGHT, LEFT)

/// The kinds of enemy, weakest first. Each is tagged with its name, and so is its blow.
BOOST_DEFINE_ENUM_CLASS(ENERMY_TYPE, man, mummy, zombie, robot, turret)

/// The kinds of object, each named like its template.
BOOST_DEFINE_ENUM_CLASS(OBJECT_TYPE, NONE, PinShort, PinLong, WallWoodShort, WallWoodLong, WallStoneShort,
                        WallStoneLong, Dynamite, BigBall, BigRock, DropCutter, Mace, Pendulum, Cogwheel, TrapArrow,
                        Treasure, Water, Lava)

/// The groups that the three event bricks set off.
BOOST_DEFINE_ENUM_CLASS(ACTIVATE_TYPE, NONE, A, B, C)

/// Somebody whose feet are at (x, y), facing `d`. Only an enemy has a kind `t`.
struct TableEventMapCharacter {
    float x = 0;
    float y = 0;
    CHARACTER_DIRECTION d{};
    ENERMY_TYPE t{};
};
BOOST_DESCRIBE_STRUCT(TableEventMapCharacter, (), (x, y, d, t))

/// Object number `i` of kind `t`, turned `a` degrees, in group `b`.
struct TableEventMapObject {
    int i = 0;
    OBJECT_TYPE t{};
    float x = 0;
    float y = 0;
    float a = 0;
    int b = 0;
};
BOOST_DESCRIBE_STRUCT(TableEventMapObject, (), (i, t, x, y, a, b))

/// A rope from (x, y) that group `b` cuts. It holds the girl when `g` is set, and otherwise object number `o`.
struct TableEventMapRope {
    int o = 0;
    float x = 0;
    float y = 0;
    int b = 0;
    bool g = false;
};
BOOST_DESCRIBE_STRUCT(TableEventMapRope, (), (o, x, y, b, g))

/// A level beam from (x, y) across to `xx`.
struct TableEventMapElectro {
    float x = 0;
    float y = 0;
    float xx = 0;
    float yy = 0;
};
BOOST_DESCRIBE_STRUCT(TableEventMapElectro, (), (x, y, xx, yy))

/// The whole map: its background, the girl, the spy, and the enemies, objects, ropes and beams.
struct TableEventMap {
    int l = 0;
    int bg = 0;
    std::optional<TableEventMapCharacter> b;
    std::optional<TableEventMapCharacter> s;
    std::vector<TableEventMapCharacter> e;
    std::vector<TableEventMapObject> o;
    std::vector<TableEventMapRope> r;
    std::vector<TableEventMapElectro> el;
};
BOOST_DESCRIBE_STRUCT(TableEventMap, (), (l, bg, b, s, e, o, r, el))
