/*
 * Gives access to the grid by cell or by tile. Put and Take are the pair that moves a tile: Take
 * leaves the old position in it, so a position alone does not prove that a tile is on the board,
 * and IsOnBoard compares identity as well.
 */
#include "stage/board/BoardTiles.h"

#include <utility>

namespace BoardTiles {

using Data::Ingame::m_arrayTiles;

bool IsEmpty(int x, int y) {
    return m_arrayTiles.Contains(x, y) && !m_arrayTiles(x, y);
}

bool IsOnBoard(const GameTileData& tile) {
    return m_arrayTiles.Contains(tile.posiX, tile.posiY) && m_arrayTiles(tile.posiX, tile.posiY).get() == &tile;
}

std::shared_ptr<BaseBrickData> BrickOf(GameTileData& tile) {
    const auto* extra = tile.As<GameBigExtraData>();
    return extra ? extra->originBrickData : tile.Share<BaseBrickData>();
}

std::shared_ptr<BaseBrickData> BrickAt(int x, int y) {
    const auto tile = m_arrayTiles.Get<GameTileData>(x, y);
    return tile ? BrickOf(*tile) : nullptr;
}

std::shared_ptr<GameBuffData> GetGateOut(BUFF_TYPE type) {
    for (const auto& buff : All<GameBuffData>()) {
        if (buff->type == type) return buff;
    }
    return nullptr;
}

// The tile must not be null and the cell must be on the board. Whatever stood there is replaced.
void Put(std::shared_ptr<GameTileData> tile, int x, int y) {
    tile->posiX = x;
    tile->posiY = y;
    m_arrayTiles(x, y) = std::move(tile);
}

std::shared_ptr<GameTileData> Take(int x, int y) {
    return std::exchange(m_arrayTiles(x, y), nullptr);
}

}  // namespace BoardTiles
