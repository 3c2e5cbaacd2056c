#pragma once

#include "data/board/TableMap.h"
#include "engine/core/Math.h"

/// A level map that a test puts together.
struct TestMap : TableMap {
    explicit TestMap(int columns = 9, int rows = 30);

    TestMap& Brick(int x, int y, int hp, BRICK_EVENT_TYPE event = BRICK_EVENT_TYPE::NONE);
    TestMap& Shape(int x, int y, int hp, BRICK_SHAPE shape, IVec2 cells = IVec2(1));
    TestMap& Buff(int x, int y, BUFF_TYPE type);
    /// Puts plain bricks in all the cells of the starting board that no entry names.
    TestMap& Fill(int hp);

    /// Makes it the board of the level in play.
    void Prepare() const;
};
