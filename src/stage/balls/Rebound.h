#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// Where a ball goes after a contact, where that is not left to physics. Every result is a unit vector.
namespace Rebound {

/// The direction of `velocity`, bent a little where it would keep the ball on an axis for ever.
/// `previous` is the direction before the contact.
Vec2 GetBallDirection(Vec2 velocity, Vec2 previous);

/// Two things hit at once that stand in one column or one row are a flat wall, whatever their corners did to the ball.
/// Nothing when they stand otherwise.
std::optional<Vec2> OffSeam(Vec2 first, Vec2 second, Vec2 previous);

/// The diagonal that a deflector's tag names, or nothing.
std::optional<Vec2> OffDeflector(std::string_view tag);

}  // namespace Rebound
