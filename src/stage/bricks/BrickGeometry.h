#pragma once

#include "data/views/ConstData.h"
#include "engine/core/Math.h"

/// The measures of a brick that covers some columns and rows, in the board's units.
namespace BrickGeometry {

/// What the cells beyond the first add to each side.
inline Vec2 Stretch(IVec2 cells) {
    return Vec2(cells - 1) * ConstData::blockGap;
}

inline Vec2 SpriteExtent(IVec2 cells) {
    return Stretch(cells) + ConstData::brickImgSize;
}

inline Vec2 ColliderExtent(IVec2 cells) {
    return Stretch(cells) + ConstData::brickAreaSize;
}

/// From the lower-left cell, where the brick stands, to its middle.
inline Vec2 CenterOffset(IVec2 cells) {
    return Stretch(cells) / 2.f;
}

}  // namespace BrickGeometry
