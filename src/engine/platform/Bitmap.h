#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A picture in memory: red, green, blue and alpha bytes, row by row from the top.
struct Bitmap {
    IVec2 size{0};
    std::vector<uint8_t> pixels;

    /// Gives false after logging the path and the reason.
    bool SavePng(const std::string& path) const;
};
