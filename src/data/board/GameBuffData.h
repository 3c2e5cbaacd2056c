#pragma once

#include "data/board/GameTileData.h"
#include "data/board/TableMap.h"
#include "engine/core/Ref.h"

class GameBuffItem;

/// A buff tile, which acts on the balls that pass through it.
struct GameBuffData : GameTileData {
    explicit GameBuffData(const TableGameBuff& tableData)
        : GameTileData(tableData.x, tableData.y), type(tableData.buff) {}

    /// One that is made in play, in that cell of the board.
    GameBuffData(int column, int row, BUFF_TYPE buffType) : GameTileData(column, row), type(buffType) {
        posiX = column;
        posiY = row;
    }

    /// The copy has no view.
    GameBuffData(const GameBuffData& other) : GameTileData(other), type(other.type), isCollision(other.isCollision) {}

    BUFF_TYPE type;
    /// A ball has touched it in this volley.
    bool isCollision = false;
    Ref<GameBuffItem> buffItem;
};
