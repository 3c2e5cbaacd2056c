/*
 * Turns the brick tables into views: the kinds, their outlines gathered corner by corner, and the
 * positions of their numbers. Kinds are found by type alone, outlines and number positions by type
 * and rotation together.
 */
#include "data/views/BrickData.h"

#include <utility>

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

constexpr int kQuarterTurns = 4;
constexpr float kLabelZ = -4;

// Joins type and rotation so that one comparison covers both, for table rows as well as views.
constexpr auto kPoseOf = [](const auto& view) { return std::pair(view.type, view.rotation); };

BrickData DataLoadBrick(const TableBrick& row) {
    return {.index = row.index,
            .type = static_cast<BRICK_SHAPE>(row.index),
            .enableBreak = row.breachable,
            .moveDown = row.movedown,
            .enableChangeColor = row.color_exchange,
            .enableRotation = row.rotation};
}

BrickShapeData GetShape(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    BrickShapeData shape{type, rotation};
    for (const TableBrickShape& corner : Table::Brick::tableBrickShape) {
        // Corners keep their table order; a pose without rows gives an outline with no points.
        if (kPoseOf(corner) == kPoseOf(shape)) shape.arrayPoints.emplace_back(corner.x, corner.y);
    }
    return shape;
}

std::vector<BrickShapeData> DataLoadBrickShape() {
    std::vector<BrickShapeData> shapes;
    for (const BrickData& brick : Data::Brick::bricks) {
        // Its outline is added after the loop, with points about 0.32 from the centre: 0.277² +
        // 0.16² ≈ 0.32².
        if (brick.type == BRICK_SHAPE::circle) continue;
        // A rotating brick gets turns 0 to 3, a fixed one only turn 0, so a fixed brick has no
        // outline to find at another turn.
        for (int turn = 0; turn < (brick.enableRotation ? kQuarterTurns : 1); ++turn) {
            shapes.push_back(GetShape(brick.type, static_cast<BRICK_ROTATION_TYPE>(turn)));
        }
    }
    // A hexagon stands in for the circle.
    shapes.push_back(
        {BRICK_SHAPE::circle,
         BRICK_ROTATION_TYPE::ROTATION_0,
         {{0, 0.32f}, {0.277f, 0.16f}, {0.277f, -0.16f}, {0, -0.32f}, {-0.277f, -0.16f}, {-0.277f, 0.16f}}});
    return shapes;
}

BrickHpPosiData DataLoadBrickHpPosi(const TableBrickHpPosi& row) {
    return {.type = row.type, .rotation = row.rotation, .posi = {row.x, row.y, kLabelZ}};
}

}  // namespace

void Data::Brick::LoadData() {
    DataLoad(bricks, Table::Brick::tableBricks, DataLoadBrick);
    // Needs bricks filled by the line before, as DataLoadBrickShape walks it; the shapes come
    // finished, hence std::identity.
    DataLoad(brickShape, DataLoadBrickShape(), std::identity());
    DataLoad(brickHpPosi, Table::Brick::tableBrickHpPosi, DataLoadBrickHpPosi);
}

const BrickData* Data::Brick::GetBrickData(BRICK_SHAPE type) {
    return FindView(bricks, &BrickData::type, type);
}

const BrickShapeData* Data::Brick::GetBrickShapeData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    return FindView(brickShape, kPoseOf, std::pair(type, rotation));
}

const BrickHpPosiData* Data::Brick::GetBrickHpPosiData(BRICK_SHAPE type, BRICK_ROTATION_TYPE rotation) {
    return FindView(brickHpPosi, kPoseOf, std::pair(type, rotation));
}
