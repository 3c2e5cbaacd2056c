/*
 * Turns a rail's rotation into its tilt, its tag and the direction of its arrows, then shifts the
 * collider according to the neighbouring tiles. Tag and arrows must agree, as one steers the ball
 * and the other shows the way. The tiles are read during SetData, so the shift reflects the grid
 * at that moment.
 */
#include "stage/bricks/GameTeleportBrick.h"

#include "data/board/BrickKinds.h"
#include "data/views/IngameData.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameTeleportBrick, m_boxCollider, m_transArrows);

namespace {

/// The collider gives way by this much, so that a ball turns when its centre is on the rail.
constexpr float kColliderSetback = 0.2f;

std::string_view TagFor(BRICK_ROTATION_TYPE rotation) {
    using enum BRICK_ROTATION_TYPE;
    switch (rotation) {
        case ROTATION_0: return "topleft";
        case ROTATION_90: return "bottomleft";
        case ROTATION_180: return "bottomright";
        case ROTATION_270: return "topright";
    }
    return "Untagged";
}

bool IsOpen(int x, int y) {
    const TileGrid& grid = Data::Ingame::m_arrayTiles;
    // Another rail counts as open, but a cell outside the grid does not.
    return grid.Contains(x, y) && (!grid(x, y) || grid(x, y)->As<GameTeleportBrickData>());
}

}  // namespace

void GameTeleportBrick::SetData(std::shared_ptr<BaseBrickData> brickData, OnHit actionCollisionBlock) {
    Base::SetData(std::move(brickData), std::move(actionCollisionBlock));
    const BRICK_ROTATION_TYPE rotation = DataAs<GameTeleportBrickData>().rotation;
    // Rotations of 90 and 270 degrees are the odd values and tilt the rail by 45; the even ones
    // tilt it by -45.
    const bool risesToTheRight = static_cast<int>(rotation) % 2 != 0;
    GetNode().SetAngle(risesToTheRight ? 45 : -45);
    GetNode().SetTag(TagFor(rotation));
    m_transArrows->SetAngle(rotation < BRICK_ROTATION_TYPE::ROTATION_180 ? 180 : 0);

    const int upperSide = risesToTheRight ? -1 : 1;
    float setback = 0;
    // The offset is in the rail's turned space, so it runs across the rail. At ROTATION_90 an open
    // upper left corner gives -0.2 and an open lower right corner gives 0.2; if both are open, the
    // second test decides.
    if (IsCornerOpen(upperSide, 1)) setback = -kColliderSetback;
    if (IsCornerOpen(-upperSide, -1)) setback = kColliderSetback;
    m_boxCollider->SetOffset({0, setback});
}

bool GameTeleportBrick::IsCornerOpen(int towardsX, int towardsY) const {
    const int x = m_brickData->posiX;
    const int y = m_brickData->posiY;
    // Both cells beside the corner must be open; the diagonal cell is not examined.
    return IsOpen(x + towardsX, y) && IsOpen(x, y + towardsY);
}
