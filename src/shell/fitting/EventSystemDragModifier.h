#pragma once

#include "shell/fitting/ScreenFitter.h"

/// Makes a drag begin after the same distance under the finger, however dense the screen is.
class EventSystemDragModifier : public ScreenFitter {
    COMPONENT(EventSystemDragModifier, ScreenFitter)

    void OnCreate() override;
    void Fit() override { SetDragThreshold(); }
    void SetDragThreshold() const;

    float dragThresholdCM = 0.5f;
};
