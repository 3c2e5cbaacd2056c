#pragma once

#include "stage/bricks/GameColorBrick.h"

class PolygonCollider;

/// A triangle or a diamond, in any of four rotations.
class GamePolygonBrick : public GameColorBrick {
    COMPONENT(GamePolygonBrick, GameColorBrick)
    void SetUp() override;
    BRICK_ROTATION_TYPE Rotation() const override;

    PolygonCollider* m_polygonCollider = nullptr;
};
