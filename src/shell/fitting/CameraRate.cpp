/*
 * Adjusts an orthographic camera to the shape of the screen.
 */
#include "shell/fitting/CameraRate.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CameraRate);

// The orthographic size is half the visible height. At a tallness of 1.25 it grows by a quarter,
// which keeps the design's width in view; on a wider screen the design's height is kept.
void CameraRate::Fit() {
    constexpr float kHalfDesignHeight = Screen::kDesignSize.y / kPixelsPerUnit / 2;
    if (Camera* camera = GetNode().Get<Camera>())
        camera->SetOrthographicSize(kHalfDesignHeight * std::max(1.f, Tallness()));
}
