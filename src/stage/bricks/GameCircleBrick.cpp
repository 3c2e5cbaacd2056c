/*
 * Registers the round brick, which has no serialized fields of its own.
 */
#include "stage/bricks/GameCircleBrick.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GameCircleBrick);
