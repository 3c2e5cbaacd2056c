#include "stage/bricks/GameBigBrick.h"

#include "data/board/BaseBrickData.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "stage/bricks/BrickGeometry.h"

REGISTER_COMPONENT(GameBigBrick, m_boxCollider);

void GameBigBrick::SetBrickSize() {
    CoverCells(*m_boxCollider, BrickGeometry::SpriteExtent(m_brickData->Cells()));
}
