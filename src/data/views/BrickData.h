#pragma once

#include <vector>

#include "data/enums/BoardEnums.h"
#include "engine/core/Math.h"

/// What all bricks of one shape have in common.
struct BrickData {
    int index = 0;
    BRICK_SHAPE type{};
    BRICK_ROTATION_TYPE rotation = BRICK_ROTATION_TYPE::ROTATION_0;
    bool enableBreak = false;
    bool moveDown = false;
    bool enableChangeColor = false;
    bool enableRotation = false;
    /// Always empty: outlines depend on the rotation, and are in BrickShapeData.
    std::vector<Vec2> listShape;
};

/// The corners of a brick's outline in order, in world units from its centre.
struct BrickShapeData {
    BRICK_SHAPE type{};
    BRICK_ROTATION_TYPE rotation{};
    std::vector<Vec2> arrayPoints;
};

/// Where a brick's number sits, from its centre.
struct BrickHpPosiData {
    BRICK_SHAPE type{};
    BRICK_ROTATION_TYPE rotation{};
    Vec3 posi{0};
};

namespace Data::Brick {

inline std::vector<BrickData> bricks;
inline std::vector<BrickShapeData> brickShape;
inline std::vector<BrickHpPosiData> brickHpPosi;

void LoadData();
const BrickData* GetBrickData(BRICK_SHAPE type);
/// A shape that does not turn has only ROTATION_0.
const BrickShapeData* GetBrickShapeData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation);
const BrickHpPosiData* GetBrickHpPosiData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation);

}  // namespace Data::Brick
