#pragma once

#include "shell/fitting/ScreenFitter.h"

/// Keeps the whole design frame in view of its node's camera.
class CameraRate : public ScreenFitter {
    COMPONENT(CameraRate, ScreenFitter)

    void Fit() override;
};
