#pragma once

#include "shell/fitting/ScreenFitter.h"

/// Keeps a rectangle that fills the screen clear of a notch and a home bar.
class KvSafeAreaUI : public ScreenFitter {
    COMPONENT(KvSafeAreaUI, ScreenFitter)

    void Fit() override;
};
