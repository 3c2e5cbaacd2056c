/*
 * Declares a round brick whose set-up places its label to suit the shape.
 */
#pragma once

#include "stage/bricks/GameColorBrick.h"

/// A round brick.
class GameCircleBrick : public GameColorBrick {
    COMPONENT(GameCircleBrick, GameColorBrick)
    void SetUp() override { PlaceLabelInShape(); }
};
