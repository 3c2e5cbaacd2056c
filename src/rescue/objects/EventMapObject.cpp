/*
 * Registers a marker component that has no fields for a template to fill.
 */
#include "rescue/objects/EventMapObject.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(EventMapObject);
