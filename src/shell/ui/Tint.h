#pragma once

#include "engine/core/Color.h"

/// The tint of a picture or a label: its own colours, or greyed while what it stands for cannot be had.
constexpr Color DimmedIf(bool isDimmed) {
    return isDimmed ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White();
}
