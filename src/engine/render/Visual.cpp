/*
 * Registers the component with no fields for templates to set.
 */
#include "engine/render/Visual.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Visual);
