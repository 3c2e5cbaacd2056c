#pragma once

#include "engine/platform/Screen.h"

/// The part of the screen that no notch or rounded corner covers.
namespace ScreenSafeArea {

inline Rect GetSafeArea() {
    return Screen::SafeArea();
}

}  // namespace ScreenSafeArea
