#pragma once

#include "shell/fitting/ScreenFitter.h"

/// Grows a rectangle of the design frame's shape until it covers the screen.
class UIBackground : public ScreenFitter {
    COMPONENT(UIBackground, ScreenFitter)

public:
    /// How much the design frame must grow to cover the screen.
    static float Growth();

private:
    void Fit() override { SetBackgroundSize(); }
    void SetBackgroundSize();

    Node* m_rectBackground = nullptr;
    /// Scales it instead, so that what stands on it grows with it.
    bool m_scalesChildren = false;
};
