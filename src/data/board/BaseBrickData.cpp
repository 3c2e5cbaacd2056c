/*
 * Turns one brick entry of a level's map into a record and supplies what all kinds of brick share.
 * GetBrickData picks the kind by shape, and for the five plain shapes by size as well. The chosen
 * constructor then runs the base constructor here, and kinds that can cover several cells may call
 * SetCenter.
 */
#include "data/board/BaseBrickData.h"

#include "data/board/BrickKinds.h"
#include "data/views/BrickData.h"

BaseBrickData::BaseBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : GameTileData(tableData.x, tableData.y),
      prevHp(tableData.hp),
      hp(tableData.hp),
      type(tableData.t),
      moveDown(brickData.moveDown) {}

void BaseBrickData::SetCenter(const TableGameBrick& tableData, float cellSize) {
    // The distance from the first cell's middle to the middle of the whole: 3 cells that are 10
    // apart give 10, and a single cell gives 0.
    centerX = (tableData.w - 1.f) / 2 * cellSize;
    centerY = (tableData.h - 1.f) / 2 * cellSize;
}

std::shared_ptr<BaseBrickData> BaseBrickData::GetBrickData(const BrickData& brickData,
                                                           const TableGameBrick& tableData) {
    using enum BRICK_SHAPE;
    switch (tableData.t) {
        case square:
        case triangle:
        case regular_triangle:
        case diamond:
        case circle:
            // One cell sums to 2, so 2 by 1 is already big. The sum is 64 bits wide because two
            // large sizes from the file could overflow an int.
            if (int64_t{tableData.w} + tableData.h > 2) return std::make_shared<GameBigBrickData>(brickData, tableData);
            return std::make_shared<GameNormalBrickData>(brickData, tableData);
        case open_and_close: return std::make_shared<GameOpenCloseBrickData>(brickData, tableData);
        case unbreakable: return std::make_shared<GameUnbreakBrickData>(brickData, tableData);
        case transparency: return std::make_shared<GameTransparentBrickData>(brickData, tableData);
        case bomb: return std::make_shared<GameBombBrickData>(brickData, tableData);
        case event_1:
        case event_2:
        case event_3: return std::make_shared<GameEventActivateData>(brickData, tableData);
        case tele: return std::make_shared<GameTeleportBrickData>(brickData, tableData);
    }
    // Reached when the map's number matches no shape, so a caller has to expect null.
    return nullptr;
}

BRICK_COLOR_TYPE BaseBrickData::GetBrickShapeColor(const BaseBrickData& baseBrickData) {
    if (const auto* coloured = baseBrickData.As<ColorBrickData>()) return coloured->color;
    return baseBrickData.type == BRICK_SHAPE::transparency ? BRICK_COLOR_TYPE::red : BRICK_COLOR_TYPE::blue;
}

GameBigExtraData::GameBigExtraData(int column, int row, std::shared_ptr<BaseBrickData> origin)
    : GameTileData(column, row), originBrickData(std::move(origin)) {
    // The base constructor fills only the map cell, and the board cell would otherwise stay at 0.
    posiX = column;
    posiY = row;
}
