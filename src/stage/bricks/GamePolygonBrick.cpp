#include "stage/bricks/GamePolygonBrick.h"

#include "data/board/BrickKinds.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GamePolygonBrick, m_polygonCollider);

void GamePolygonBrick::SetUp() {
    TurnSprites(90.f * static_cast<int>(Rotation()));
    m_polygonCollider->SetPoints(ShapePoints());
    PlaceLabelInShape();
}

BRICK_ROTATION_TYPE GamePolygonBrick::Rotation() const {
    // A map that gives this shape several cells makes a record without a rotation.
    const auto* brick = m_brickData->As<GameNormalBrickData>();
    return brick ? brick->rotation : Base::Rotation();
}
