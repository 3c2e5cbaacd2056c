#pragma once

#include "data/board/BaseBrickData.h"
#include "data/board/Board.h"

// Where effects stand under the board's root.

inline Vec3 GetCellPosi(int x, int y, float z = 0) {
    return {Board::PositionOf(x, y), z};
}

/// The middle of a brick, however many cells it covers.
inline Vec3 GetCenterBrickPosi(const BaseBrickData& brickData, float z = 0) {
    return GetCellPosi(brickData.posiX, brickData.posiY) + Vec3(brickData.centerX, brickData.centerY, z);
}
