#pragma once

#include "data/views/IngameData.h"
#include "stage/board/BoardCells.h"

/// Reads and writes the grid, keeping every tile's `posiX` and `posiY` true.
namespace BoardTiles {

/// The tiles of that kind in the cells. The list is a copy, safe to walk while the board changes.
template <class Kind = GameTileData>
std::vector<std::shared_ptr<Kind>> In(const Cells& cells) {
    std::vector<std::shared_ptr<Kind>> tiles;
    for (const auto [x, y] : cells) {
        if (auto tile = Data::Ingame::m_arrayTiles.Get<Kind>(x, y)) tiles.push_back(std::move(tile));
    }
    return tiles;
}

/// All the tiles of that kind, column after column.
template <class Kind = GameTileData>
std::vector<std::shared_ptr<Kind>> All() {
    return In<Kind>(BoardCells::ByColumns());
}

/// False for a cell off the board.
bool IsEmpty(int x, int y);
/// False for a tile that is still queued or has been removed, even when another has taken its cell.
bool IsOnBoard(const GameTileData& tile);
/// The tile itself if it is a brick, or the brick whose extra cell it is.
std::shared_ptr<BaseBrickData> BrickOf(GameTileData& tile);
/// The brick that covers the cell, with its own cell or an extra one.
std::shared_ptr<BaseBrickData> BrickAt(int x, int y);
/// The first buff of that type, column after column.
std::shared_ptr<GameBuffData> GetGateOut(BUFF_TYPE type);

void Put(std::shared_ptr<GameTileData> tile, int x, int y);
/// Empties the cell. The tile remembers where it stood.
std::shared_ptr<GameTileData> Take(int x, int y);

}  // namespace BoardTiles
