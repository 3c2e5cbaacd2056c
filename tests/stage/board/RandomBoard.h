#pragma once

#include "engine/core/Random.h"
#include "stage/board/TestMap.h"

/// A map on which any brick, event and buff may stand anywhere from the fourth row up, with more waiting above.
TestMap RandomBoard(int columns, RandomGenerator& random);
