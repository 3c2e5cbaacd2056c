/*
 * Fits a brick of several cells to its record: SetUp calls SetBrickSize, which derives the
 * collider and label width from the sprite's extent.
 */
#include "stage/bricks/GameBigBrick.h"

#include "data/board/BaseBrickData.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "engine/text/Text.h"
#include "stage/bricks/BrickGeometry.h"

REGISTER_COMPONENT(GameBigBrick, m_boxCollider);

void GameBigBrick::SetBrickSize() {
    const Vec2 extent = BrickGeometry::SpriteExtent(m_brickData->Cells());
    CoverCells(*m_boxCollider, extent);
    m_textHP->GetNode().SetWidth(extent.x);
}
