#pragma once

#include "stage/bricks/GameColorBrick.h"

/// A plain brick of several cells.
class GameBigBrick : public GameColorBrick {
    COMPONENT(GameBigBrick, GameColorBrick)
    void SetUp() override { SetBrickSize(); }
    void SetBrickSize();

    BoxCollider* m_boxCollider = nullptr;
};
