#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Math.h"

/// A convex shape about the origin as a ball's centre meets it: its corners, grown by a radius.
class Outline {
public:
    /// How far the ball has come, and the way that the shape faces there.
    struct Touch {
        float distance;
        Vec2 normal;
    };

    Outline() = default;
    /// One to four corners, counter-clockwise. A single one makes a circle.
    Outline(std::span<const Vec2> corners, float radius);
    static Outline Box(Vec2 size, float radius, float degrees = 0);

    /// Where a ball that flies along a unit vector comes in. Nothing for one that misses, or is inside already.
    std::optional<Touch> Cast(Vec2 from, Vec2 direction) const {
        const bool passesBy = std::abs(from.x * direction.y - from.y * direction.x) > m_reach;
        return passesBy ? std::nullopt : CastClosely(from, direction);
    }

private:
    static constexpr size_t kMostCorners = 4;

    std::optional<Touch> CastClosely(Vec2 from, Vec2 direction) const;
    std::optional<Touch> CastAtSides(Vec2 from, Vec2 direction) const;
    std::optional<Touch> CastAtCorners(Vec2 from, Vec2 direction) const;

    size_t m_count = 0;
    float m_radius = 0;
    /// No point of it is further from the origin.
    float m_reach = 0;
    std::array<Vec2, kMostCorners> m_corners{};
    /// Of the side that starts at each corner.
    std::array<Vec2, kMostCorners> m_normals{};
};
