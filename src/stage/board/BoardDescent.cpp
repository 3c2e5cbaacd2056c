/*
 * Feeds the grid from the column queues and sinks what stands on it by one row. Each queue keeps
 * an index, `current`, that moves on only when its column's cell is empty, so a blocked column
 * falls behind and a wide brick has to wait for it. Sinking changes the grid alone and leaves the
 * queues as they are.
 */
#include "stage/board/BoardDescent.h"

#include "data/board/BrickKinds.h"
#include "stage/board/BoardTiles.h"

namespace BoardDescent {

namespace Play = Data::Ingame;

namespace {

bool CanAdvance(int x, int y) {
    const GameLineTileData& queue = Play::m_arrayLineTiles[x];
    return BoardTiles::IsEmpty(x, y) && queue.current < std::ssize(queue.arrayTiles);
}

const std::shared_ptr<GameTileData>& NextOf(int x) {
    const GameLineTileData& queue = Play::m_arrayLineTiles[x];
    return queue.arrayTiles[queue.current];
}

// Whether the column's next place is part of a brick's bottom row that another of its columns cannot take yet.
bool MustWait(int x, int y) {
    const auto brick = NextOf(x) ? BoardTiles::BrickOf(*NextOf(x)) : nullptr;
    // A 2-wide brick with y = 4 waits while one of its columns is at place 4 and the other still
    // at 3.
    if (!brick || Play::m_arrayLineTiles[x].current != brick->y) return false;
    for (int column = brick->x; column < brick->x + brick->Cells().x; ++column) {
        if (!CanAdvance(column, y) || Play::m_arrayLineTiles[column].current != brick->y) return true;
    }
    return false;
}

// The upper rows of a brick that broke while it was entering.
bool IsRemnant(const GameTileData& tile) {
    const auto* extra = tile.As<GameBigExtraData>();
    return extra && !BoardTiles::IsOnBoard(*extra->originBrickData);
}

void MoveCellDown(int x, int y) {
    if (auto tile = BoardTiles::Take(x, y)) BoardTiles::Put(std::move(tile), x, y - 1);
}

bool TryMoveDown(const GameTileData& tile) {
    if (tile.As<GameBuffData>() && BoardTiles::IsEmpty(tile.posiX, tile.posiY - 1)) {
        MoveCellDown(tile.posiX, tile.posiY);
        return true;
    }
    const auto* brick = tile.As<BaseBrickData>();
    if (!brick || !IsEnableMoveDown(*brick)) return false;
    // Cells come bottom first within a column, so each moves into the one just vacated.
    for (const auto [x, y] : BoardCells::Of(*brick)) MoveCellDown(x, y);
    return true;
}

}  // namespace

void SetBlockData(int y) {
    // Chosen before any queue advances, since a brick's columns look at each other.
    std::vector<int> columns;
    for (int x = 0; x < Play::mapX; ++x) {
        if (CanAdvance(x, y) && !MustWait(x, y)) columns.push_back(x);
    }
    for (const int x : columns) {
        // A null place or a remnant leaves the cell empty, yet the queue still advances. Going
        // left to right puts a brick's own cell down before the extra cells beside it, which would
        // otherwise pass for remnants.
        if (const auto& tile = NextOf(x); tile && !IsRemnant(*tile)) BoardTiles::Put(tile, x, y);
        ++Play::m_arrayLineTiles[x].current;
    }
}

bool MoveDownBlockData() {
    bool hasMoved = false;
    // Lower rows go first, so a stack sinks together: the tile in row 1 frees its cell before the
    // one in row 2 is tried.
    for (const auto& tile : BoardTiles::In(BoardCells::Rows(1, Play::mapY - 1))) hasMoved |= TryMoveDown(*tile);
    return hasMoved;
}

bool IsEnableMoveDown(const BaseBrickData& brick) {
    if (!brick.moveDown || brick.type == BRICK_SHAPE::unbreakable) return false;
    if (brick.eventType == BRICK_EVENT_TYPE::fix && brick.As<GameNormalBrickData>()) return false;
    const int below = brick.posiY - 1;
    for (int x = brick.posiX; x < brick.posiX + brick.Cells().x; ++x) {
        if (!BoardTiles::IsEmpty(x, below) || IsEventMapArea(x, below)) return false;
    }
    return true;
}

bool IsEventMapArea(int x, int y) {
    const TableEventMapInfo& map = Play::eventMapInfo;
    // Both ends count: with x = 2 and s = 1, columns 2 to 4 are closed to bricks.
    const int reach = map.s + 1;
    return map.Exists() && x >= map.x && x <= map.x + reach && y >= map.y && y <= map.y + reach;
}

}  // namespace BoardDescent
