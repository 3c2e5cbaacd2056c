#pragma once

#include "engine/scene/Component.h"

/// Lets the animators at and below its node run on while the time scale is 0.
class ChangeAnimatorUpdateTimeMode : public Component {
    COMPONENT(ChangeAnimatorUpdateTimeMode, Component)

public:
    void ChangeTimeMode();
};
