#pragma once

#include "engine/core/Math.h"
#include "shell/fitting/ScreenFitter.h"

/// Moves a decoration that a tall or a wide screen would cut off, or hide behind the lobby's controls.
class UIDecorationShift : public ScreenFitter {
    COMPONENT(UIDecorationShift, ScreenFitter)

    void OnCreate() override;
    void Fit() override;

    /// How far it has moved on a 9:20 and on a 3:4 screen.
    Vec2 m_tall{0};
    Vec2 m_wide{0};

    Vec2 m_designPosition{0};
};
