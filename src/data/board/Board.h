#pragma once

#include <cmath>

#include "data/views/ConstData.h"
#include "engine/core/Math.h"

/// One cell of the board. Column 0 is the leftmost, and row 0, at the bottom, is the fail line.
struct PositionData {
    bool operator==(const PositionData&) const = default;

    int x = 0;
    int y = 0;
};

/// The board's measures.
namespace Board {

/// Every board is scaled to be as wide as one of this many columns.
inline constexpr float kStandardColumns = 11;
/// The rows that fit above such a board's floor, counting the one that new tiles enter from.
inline constexpr float kStandardRows = 14;

/// The rows of a board with that many columns.
constexpr int RowsFor(int columns) {
    return static_cast<int>(columns / kStandardColumns * kStandardRows) - 1;
}

/// The scale of every root that holds the content of such a board.
constexpr float ScaleFor(int columns) {
    return kStandardColumns / columns;
}

/// Where the tile of a cell stands under the board's root.
inline Vec2 PositionOf(int x, int y) {
    return Vec2(x, y) * ConstData::blockGap;
}

/// How the board rounds its thresholds.
inline int RoundHalfToEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace Board
