#pragma once

#include "engine/scene/Component.h"

/// Marks the hint that points at the recall button.
class UIRetrieveBallGuide : public Component {
    COMPONENT(UIRetrieveBallGuide, Component)
};
