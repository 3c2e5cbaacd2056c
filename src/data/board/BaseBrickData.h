#pragma once

#include <memory>

#include "data/board/GameTileData.h"
#include "data/board/TableMap.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

struct BrickData;
class GameBrickItem;

/// A brick of any kind; the kinds are in BrickKinds.h. One of several cells stands in its lower-left cell.
struct BaseBrickData : GameTileData {
    /// Makes the kind of record that the map's entry calls for, or nothing for an unknown shape.
    static std::shared_ptr<BaseBrickData> GetBrickData(const BrickData& brickData, const TableGameBrick& tableData);
    /// The colour of the effects that a brick gives off.
    static BRICK_COLOR_TYPE GetBrickShapeColor(const BaseBrickData& baseBrickData);

    /// The columns and rows that it covers.
    virtual IVec2 Cells() const { return IVec2(1); }

    /// The hit points at the start of this volley, for the undo.
    int prevHp;
    int hp;
    /// From its own cell to where its number is drawn, in world units.
    float centerX = 0;
    float centerY = 0;
    BRICK_SHAPE type;
    /// Only normal, event and teleport bricks have an event. In the other kinds this stays 0 and means nothing.
    BRICK_EVENT_TYPE eventType{};
    Ref<GameBrickItem> brickItem;
    bool moveDown;

protected:
    BaseBrickData(const BrickData& brickData, const TableGameBrick& tableData);

    /// Puts the centre in the middle of its cells, taking them to be that far apart.
    void SetCenter(const TableGameBrick& tableData, float cellSize);
};

/// A cell of a multi-cell brick other than the one that the brick stands in.
struct GameBigExtraData : GameTileData {
    GameBigExtraData(int column, int row, std::shared_ptr<BaseBrickData> origin);

    std::shared_ptr<BaseBrickData> originBrickData;
};
