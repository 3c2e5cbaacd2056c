/*
 * Registers the popup base class as a component.
 */
#include "shell/ui/PopupBase.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(PopupBase);
