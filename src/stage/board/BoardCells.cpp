/*
 * Builds lists of cells for beams, splashes and searches to walk. Shapes come from a rectangle or
 * from stepping outwards, and each cell is tested against the grid before it is added, so a
 * pattern may be centred at an edge and simply comes out shorter. The patterns seen from a cell
 * drop that cell at the end or never reach it.
 */
#include "stage/board/BoardCells.h"

#include "data/views/IngameData.h"

namespace BoardCells {

namespace Play = Data::Ingame;

namespace {

void AddIfOnBoard(Cells& cells, int x, int y) {
    if (Play::m_arrayTiles.Contains(x, y)) cells.push_back({x, y});
}

Cells Rectangle(int left, int bottom, int width, int height) {
    Cells cells;
    cells.reserve(static_cast<size_t>(width) * height);
    for (int x = left; x < left + width; ++x) {
        for (int y = bottom; y < bottom + height; ++y) AddIfOnBoard(cells, x, y);
    }
    return cells;
}

Cells Without(Cells cells, int x, int y) {
    std::erase(cells, PositionData{x, y});
    return cells;
}

}  // namespace

Cells ByRows() {
    return Rows(0, Play::mapY - 1);
}

Cells ByColumns() {
    return Rectangle(0, 0, Play::mapX, Play::mapY);
}

Cells Rows(int first, int last) {
    Cells cells;
    for (int y = first; y <= last; ++y) {
        for (int x = 0; x < Play::mapX; ++x) AddIfOnBoard(cells, x, y);
    }
    return cells;
}

Cells Row(int y) {
    return Rectangle(0, y, Play::mapX, 1);
}

Cells Column(int x) {
    return Rectangle(x, 0, 1, Play::mapY);
}

Cells Of(const BaseBrickData& brick) {
    return Rectangle(brick.posiX, brick.posiY, brick.Cells().x, brick.Cells().y);
}

Cells Horizontal(int x, int y) {
    return Without(Row(y), x, y);
}

Cells Vertical(int x, int y) {
    return Without(Column(x), x, y);
}

// Both halves already lack the centre, the one cell they share, so no cell is listed twice.
Cells Cross(int x, int y) {
    Cells cells = Horizontal(x, y);
    const Cells column = Vertical(x, y);
    cells.insert(cells.end(), column.begin(), column.end());
    return cells;
}

// Stopping at mapX - 1 still reaches the far column from either edge: on a board 9 wide, distance
// 8 leads from column 0 to column 8.
Cells Diagonals(int x, int y) {
    Cells cells;
    for (int distance = 1; distance < Play::mapX; ++distance) {
        for (const int column : {x + distance, x - distance}) {
            AddIfOnBoard(cells, column, y + distance);
            AddIfOnBoard(cells, column, y - distance);
        }
    }
    return cells;
}

Cells Neighbours(int x, int y) {
    return Without(Rectangle(x - 1, y - 1, 3, 3), x, y);
}

}  // namespace BoardCells
