#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/enums/BoardEnums.h"
#include "stage/board/BoardCells.h"

/// What can be hit, and where missiles, lightning and new lasers go.
namespace BoardTargets {

/// Unbreakable, faded, shut or locked.
bool IsShielded(const BaseBrickData& brick);
/// False for a brick that is shielded or no longer in play.
bool IsEnableReduceHp(const BaseBrickData& brick);
/// The bricks standing in those cells that force can break.
std::vector<std::shared_ptr<BaseBrickData>> BreakableIn(const Cells& cells);
/// Up to `count` one-cell bricks that can take damage, in grid order. Never a lightning brick, nor the one in that
/// cell.
std::vector<std::shared_ptr<BaseBrickData>> GetRandomBrick(int count, int exceptPosiX, int exceptPosiY);

/// A free cell for a new laser of that type, if possible one from which it would hit something.
std::optional<PositionData> PickLaserCell(BUFF_TYPE type);
/// The free cells that are high enough for a new laser, row after row.
Cells GetEmptyTile();

/// Whether a brick covers the cell.
bool IsBlock(int x, int y);
/// Whether one covers another cell of its column, its row or its diagonals.
bool IsAnyBlockVertical(int targetX, int targetY);
bool IsAnyBlockHorizontal(int targetX, int targetY);
bool IsAnyBlockX(int targetX, int targetY);

}  // namespace BoardTargets
