/*
 * Judges a finished map in three ways: the topics it contains, the traps it falls into, and its
 * likeness to another map. Topics and traps are read straight from the map's bricks and buffs. For
 * likeness, a `Look` redraws the map as a sketch and turns that into one small code per cell, both
 * as it is and mirrored, so that two maps can be compared cell by cell.
 */
#include "levels/generate/MapReview.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/board/Board.h"
#include "data/board/Gates.h"
#include "levels/generate/Sketch.h"
#include "util/Reflection.h"

namespace MapReview {

namespace {

using Util::Reflection::NameOf;

constexpr int kWidestBoard = 15;

Tile TileOf(const TableGameBrick& brick) {
    return {.isBrick = true, .shape = brick.t, .color = brick.c, .event = brick.e};
}

bool IsInRoom(const TableEventMapInfo& room, int x, int y) {
    // Both ends belong to the room: at x = 2 with s = 3 it covers columns 2 to 5.
    return room.Exists() && x >= room.x && x <= room.x + room.s && y >= room.y && y <= room.y + room.s;
}

void FindBrickTraps(const TableMap& map, MISSION_TYPE mission, std::vector<std::string>& traps) {
    const int rows = Board::RowsFor(map.w);
    const auto has = [&](auto matches) { return std::ranges::any_of(map.br, matches); };
    const bool hasKey = has([](const auto& brick) { return brick.e == BRICK_EVENT_TYPE::key; });
    const bool hasDynamite = has([](const auto& brick) { return brick.t == BRICK_SHAPE::bomb; });
    // A trap either way: dynamite in another mission, or a dynamite mission without any.
    if (hasDynamite != (mission == MISSION_TYPE::DYNAMITE)) traps.push_back("dynamite and mission do not agree");

    for (const TableGameBrick& brick : map.br) {
        const auto note = [&](bool isTrap, const char* what) {
            if (isTrap) traps.push_back(fmt::format("the brick at {}, {} {}", brick.x, brick.y, what));
        };
        // A brick counts as queued once any part of it is above the board. With 20 rows, one at
        // row 19 is queued if it is 2 high, but not if it is 1 high.
        const bool isQueued = brick.y + brick.h > rows;
        const bool isLockOrKey = brick.e == BRICK_EVENT_TYPE::locks || brick.e == BRICK_EVENT_TYPE::key;
        const auto isQueuedAbove = [&](const auto& other) {
            // Looks for bricks that start above the board over this brick's left column.
            return other.y >= rows && other.x <= brick.x && brick.x < other.x + other.w;
        };
        note(brick.y == 0, "stands on the fail line");
        note(brick.t == BRICK_SHAPE::tele && mission == MISSION_TYPE::BRICK, "counts, but no ball can break it");
        note(brick.e == BRICK_EVENT_TYPE::locks && !hasKey, "has no key");
        note(isLockOrKey && isQueued, "may miss its key or its locks");
        note(hasDynamite && isQueued, "may outlast the dynamite");
        // Not noted when the map has a room.
        note(TileOf(brick).IsAnchored() && !map.em.Exists() && has(isQueuedAbove), "holds up its column");
    }
}

void FindGateTraps(const TableMap& map, std::vector<std::string>& traps) {
    for (const TableGameBuff& gate : map.bu) {
        const auto isItsExit = [&](const TableGameBuff& exit) {
            // An exit counts only if it is no lower than its gate, on the board from the start and
            // outside the room.
            return exit.buff == ExitOf(gate.buff) && exit.y >= gate.y && exit.y < Board::RowsFor(map.w) &&
                   !IsInRoom(map.em, exit.x, exit.y);
        };
        if (IsGateEntry(gate.buff) && std::ranges::none_of(map.bu, isItsExit)) {
            traps.push_back(fmt::format("the gate at {}, {} may be left without an exit", gate.x, gate.y));
        }
    }
}

std::vector<char> CodesOf(const Sketch& sketch) {
    // Centres the sketch in 15 columns and brings its lowest brick down to row 0, so that place
    // does not matter. A sketch 11 wide whose bottom is row 5 moves 2 right and 5 down. It must
    // not be wider than 15.
    const IVec2 shift((kWidestBoard - sketch.Width()) / 2, -sketch.Bottom());
    std::vector<char> codes(kWidestBoard * (sketch.Height() + shift.y));
    for (const IVec2 cell : sketch.Cells()) {
        const Tile& tile = sketch.At(cell);
        if (!tile.isBrick) continue;
        const auto joins = [&](IVec2 side) {
            return sketch.At(cell + side).isBrick && sketch.At(cell + side).color == tile.color;
        };
        // From 1 to 8, with 0 left for an empty cell. A triangle joined only to the brick above it
        // gets 1 + 1 + 4 = 6. Colours are compared and never stored, so a recoloured copy has the
        // same codes.
        const int code = 1 + (tile.shape == BRICK_SHAPE::triangle) + 2 * joins({1, 0}) + 4 * joins({0, 1});
        codes[(cell.y + shift.y) * kWidestBoard + cell.x + shift.x] = static_cast<char>(code);
    }
    return codes;
}

float SharedPart(const std::vector<char>& a, const std::vector<char>& b) {
    int shared = 0;
    int all = 0;
    // The shorter list is read as if it went on with empty cells, so extra rows in one map lower
    // the result.
    for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const char first = i < a.size() ? a[i] : 0;
        const char second = i < b.size() ? b[i] : 0;
        all += first || second;
        // A cell is shared only if both codes agree. Two maps of 10 bricks with 6 such cells fill
        // 14 cells between them, which gives 6 / 14, or about 0.43.
        shared += first && first == second;
    }
    return static_cast<float>(shared) / all;
}

}  // namespace

std::set<std::string> TopicsOf(const TableMap& map) {
    std::set<std::string> topics;
    for (const TableGameBrick& brick : map.br) {
        if (TileOf(brick).IsEventBrick()) continue;
        topics.emplace(brick.t == BRICK_SHAPE::bomb ? "dynamite" : NameOf(brick.t));
        // One brick can add several topics: a square of 2 by 2 with a lock adds its shape, "big"
        // and the event.
        if (brick.t == BRICK_SHAPE::square && brick.w * brick.h > 1) topics.emplace("big");
        if (brick.e != BRICK_EVENT_TYPE::NONE && brick.e != BRICK_EVENT_TYPE::key) topics.emplace(NameOf(brick.e));
    }
    for (const TableGameBuff& tile : map.bu) topics.emplace(NameOf(IsGate(tile.buff) ? EntryOf(tile.buff) : tile.buff));
    return topics;
}

std::vector<std::string> Traps(const TableMap& map, MISSION_TYPE mission) {
    std::vector<std::string> traps;
    FindBrickTraps(map, mission, traps);
    FindGateTraps(map, traps);
    return traps;
}

Look::Look(const TableMap& map) {
    Sketch sketch(std::min(map.w, kWidestBoard), map.h);
    for (const TableGameBrick& brick : map.br) {
        for (const IVec2 cell : Sketch(brick.w, brick.h).Cells()) {
            // A large brick fills all its cells, so a square of 2 by 2 looks the same as four
            // single squares of one colour.
            sketch.Set(cell + IVec2(brick.x, brick.y), TileOf(brick));
        }
    }
    m_cells = CodesOf(sketch);
    // Coded afresh from the mirrored sketch, because a code tells of the neighbour on the right
    // but not of the one on the left.
    m_mirrored = CodesOf(sketch.Mirrored());
}

float Look::Likeness(const Look& other) const {
    // The better match counts: 0.3 as it is and 0.8 in the mirror give 0.8.
    return std::max(SharedPart(m_cells, other.m_cells), SharedPart(m_cells, other.m_mirrored));
}

}  // namespace MapReview
