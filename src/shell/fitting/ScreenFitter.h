#pragma once

#include "engine/scene/Component.h"

/// Fits something to the screen when it is activated, and again whenever the window is resized.
class ScreenFitter : public Component {
    COMPONENT(ScreenFitter, Component)

protected:
    /// The screen's height over its width, as a multiple of the design frame's.
    static float Tallness();

private:
    void OnActivate() override;
    virtual void Fit() = 0;
};
