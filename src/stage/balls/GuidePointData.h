#pragma once

#include <array>

#include "engine/core/Math.h"

/// A corner of the aim guide, in the world.
struct GuidePointData {
    Vec3 pos{0};
    bool isEnable = false;
};

/// The start, three bounces and the end. Those in use come first.
using GuidePoints = std::array<GuidePointData, 5>;
