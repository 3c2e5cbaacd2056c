#pragma once

#include <vector>

#include "data/board/Board.h"

struct BaseBrickData;

using Cells = std::vector<PositionData>;

/// The patterns of cells that the board's rules walk, in the order they walk them. Cells off the board are left out.
namespace BoardCells {

/// The whole board: row after row from the bottom, or column after column from the left.
Cells ByRows();
Cells ByColumns();
/// The rows from `first` to `last`.
Cells Rows(int first, int last);
Cells Row(int y);
Cells Column(int x);
/// What the brick covers, column after column.
Cells Of(const BaseBrickData& brick);

// ---- As seen from a cell, which is itself left out

Cells Horizontal(int x, int y);
Cells Vertical(int x, int y);
/// The row, then the column.
Cells Cross(int x, int y);
/// From the nearest outwards.
Cells Diagonals(int x, int y);
Cells Neighbours(int x, int y);

}  // namespace BoardCells
