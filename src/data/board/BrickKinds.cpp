/*
 * Builds the kinds of brick that need more than the base constructor does. Each constructor first
 * lets the base copy cell, hit points and shape, then adds its own size, rotation, event or
 * centre. The coloured kinds also work out their colour thresholds here, once, from the starting
 * hit points.
 */
#include "data/board/BrickKinds.h"

#include "data/board/Board.h"

ColorBrickData::ColorBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : BaseBrickData(brickData, tableData), color(tableData.c) {
    const auto full = static_cast<float>(hp);
    for (int step = 1; step < kColorSteps; ++step) {
        // With 25 hit points, step 1 gives 22.5, which rounds to the even 22, and step 2 gives 20.
        // The loop fills nine entries, and the tenth keeps its initial 0.
        hpRateValue[step - 1] = Board::RoundHalfToEven(full - full / kColorSteps * step);
    }
}

GameNormalBrickData::GameNormalBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : ColorBrickData(brickData, tableData),
      width(tableData.w),
      height(tableData.h),
      rotation(tableData.r),
      isLock(tableData.e == BRICK_EVENT_TYPE::locks) {
    eventType = tableData.e;
}

GameBigBrickData::GameBigBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : ColorBrickData(brickData, tableData), width(tableData.w), height(tableData.h) {
    SetCenter(tableData, ConstData::blockGap);
}

GameBombBrickData::GameBombBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : BaseBrickData(brickData, tableData), width(tableData.w), height(tableData.h) {
    SetCenter(tableData, ConstData::blockGap / 2);
}

GameEventActivateData::GameEventActivateData(const BrickData& brickData, const TableGameBrick& tableData)
    : BaseBrickData(brickData, tableData), width(tableData.w), height(tableData.h) {
    SetCenter(tableData, ConstData::blockGap);
    eventType = tableData.e;
}

GameTeleportBrickData::GameTeleportBrickData(const BrickData& brickData, const TableGameBrick& tableData)
    : BaseBrickData(brickData, tableData), rotation(tableData.r) {
    // Replaces whatever hit points the map gave; moveDown likewise overrides the level's setting.
    hp = prevHp = 0;
    eventType = tableData.e;
    moveDown = false;
}
