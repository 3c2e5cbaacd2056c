#pragma once

#include <array>

#include "data/board/BaseBrickData.h"

/// A brick that steps to the next colour each time it loses another tenth of its hit points.
struct ColorBrickData : BaseBrickData {
    static constexpr int kColorSteps = 10;

    BRICK_COLOR_TYPE color;
    /// The hit points below which each step is taken, falling to 0.
    std::array<int, kColorSteps> hpRateValue{};

protected:
    ColorBrickData(const BrickData& brickData, const TableGameBrick& tableData);
};

/// A square, triangle, diamond or circle of one cell, which may carry an event.
struct GameNormalBrickData : ColorBrickData {
    GameNormalBrickData(const BrickData& brickData, const TableGameBrick& tableData);

    int width;
    int height;
    BRICK_ROTATION_TYPE rotation;
    /// Until a key opens it.
    bool isLock;
};

/// A plain brick of several cells.
struct GameBigBrickData : ColorBrickData {
    GameBigBrickData(const BrickData& brickData, const TableGameBrick& tableData);
    IVec2 Cells() const override { return {width, height}; }

    int width;
    int height;
};

/// A brick whose shutters open and close from round to round.
struct GameOpenCloseBrickData : ColorBrickData {
    GameOpenCloseBrickData(const BrickData& brickData, const TableGameBrick& tableData)
        : ColorBrickData(brickData, tableData) {}

    bool isOpen = false;
};

/// A wall in the shape of a brick. It does not count for the mission.
struct GameUnbreakBrickData : BaseBrickData {
    GameUnbreakBrickData(const BrickData& brickData, const TableGameBrick& tableData)
        : BaseBrickData(brickData, tableData) {}
};

/// A brick that fades and returns from round to round.
struct GameTransparentBrickData : BaseBrickData {
    GameTransparentBrickData(const BrickData& brickData, const TableGameBrick& tableData)
        : BaseBrickData(brickData, tableData) {}

    bool isTransparent = false;
};

/// The big bomb of a dynamite level.
struct GameBombBrickData : BaseBrickData {
    GameBombBrickData(const BrickData& brickData, const TableGameBrick& tableData);
    IVec2 Cells() const override { return {width, height}; }

    int width;
    int height;
};

/// A brick that sets something off in the rescue map when it breaks.
struct GameEventActivateData : BaseBrickData {
    GameEventActivateData(const BrickData& brickData, const TableGameBrick& tableData);
    IVec2 Cells() const override { return {width, height}; }

    int width;
    int height;
};

/// A brick that sends balls elsewhere. It has no hit points and never moves.
struct GameTeleportBrickData : BaseBrickData {
    GameTeleportBrickData(const BrickData& brickData, const TableGameBrick& tableData);

    BRICK_ROTATION_TYPE rotation;
};
