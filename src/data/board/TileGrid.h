#pragma once

#include <cassert>
#include <memory>
#include <vector>

#include "data/board/GameTileData.h"

/// The cells of the visible board, by column and row.
class TileGrid {
public:
    TileGrid() = default;
    TileGrid(int columns, int rows) : m_columns(columns), m_rows(rows), m_cells(static_cast<size_t>(columns) * rows) {}

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }
    bool Contains(int x, int y) const { return x >= 0 && x < m_columns && y >= 0 && y < m_rows; }

    /// The cell, which must be on the board.
    std::shared_ptr<GameTileData>& operator()(int x, int y) { return m_cells[IndexOf(x, y)]; }
    const std::shared_ptr<GameTileData>& operator()(int x, int y) const { return m_cells[IndexOf(x, y)]; }

    /// The cell's tile if it is of that kind. Nothing for another kind, an empty cell or a cell off the board.
    template <class Kind = GameTileData>
    std::shared_ptr<Kind> Get(int x, int y) const {
        return Contains(x, y) ? std::dynamic_pointer_cast<Kind>((*this)(x, y)) : nullptr;
    }

private:
    size_t IndexOf(int x, int y) const {
        assert(Contains(x, y));
        return static_cast<size_t>(x) * m_rows + y;
    }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<std::shared_ptr<GameTileData>> m_cells;
};
