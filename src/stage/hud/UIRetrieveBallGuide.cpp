/*
 * Registers a component that has no fields or behaviour.
 */
#include "stage/hud/UIRetrieveBallGuide.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIRetrieveBallGuide);
