/*
 * Finds where a moving point first touches a convex shape grown by a radius: straight sides pushed
 * outwards, joined by arcs round the corners. Sides are tried first, and the arcs only when no
 * side is met.
 */
#include "playtest/bot/Outline.h"

namespace {

// A ball that has just bounced beside a shape may be this far into it through rounding.
constexpr float kOverlap = 1e-3f;

}  // namespace

// The corners must run counterclockwise for the normals to point outwards: a lower side going (1,
// 0) gets (0, -1). Those beyond kMostCorners are dropped.
Outline::Outline(std::span<const Vec2> corners, float radius)
    : m_count(std::min(corners.size(), kMostCorners)), m_radius(radius) {
    for (size_t i = 0; i < m_count; ++i) {
        const Vec2 along = Normalized(corners[(i + 1) % m_count] - corners[i]);
        m_corners[i] = corners[i];
        m_normals[i] = {along.y, -along.x};
        m_reach = std::max(m_reach, Length(corners[i]) + radius);
    }
}

Outline Outline::Box(Vec2 size, float radius, float degrees) {
    std::array corners{Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)};
    for (Vec2& corner : corners) corner = Rotated(corner * size / 2.f, degrees);
    return {corners, radius};
}

std::optional<Outline::Touch> Outline::CastClosely(Vec2 from, Vec2 direction) const {
    const std::optional<Touch> onSide = CastAtSides(from, direction);
    return onSide ? onSide : CastAtCorners(from, direction);
}

std::optional<Outline::Touch> Outline::CastAtSides(Vec2 from, Vec2 direction) const {
    for (size_t i = 0; i < m_count; ++i) {
        const Vec2 normal = m_normals[i];
        const float approach = -Dot(direction, normal);
        const float height = Dot(from - m_corners[i], normal) - m_radius;
        // Skips sides that the point moves away from or along, and those it is already behind.
        if (approach <= 0 || height < -kOverlap) continue;

        const float distance = std::max(height, 0.f) / approach;
        const Vec2 side = m_corners[i + 1 < m_count ? i + 1 : 0] - m_corners[i];
        const float along = Dot(from + direction * distance - m_corners[i], side);
        // `along` is scaled by the side's length, so it is compared with the squared length and
        // needs no root.
        if (along >= 0 && along <= Dot(side, side)) return Touch{distance, normal};
    }
    return std::nullopt;
}

std::optional<Outline::Touch> Outline::CastAtCorners(Vec2 from, Vec2 direction) const {
    std::optional<Touch> first;
    for (size_t i = 0; i < m_count; ++i) {
        const Vec2 offset = m_corners[i] - from;
        const float ahead = Dot(offset, direction);
        // How far the path passes from the corner.
        const float aside = offset.x * direction.y - offset.y * direction.x;
        if (ahead <= 0 || std::abs(aside) >= m_radius) continue;

        // With radius 0.5, a corner 1 ahead and 0.3 aside is touched after 1 - 0.4 = 0.6.
        const float distance = ahead - std::sqrt(m_radius * m_radius - aside * aside);
        if (first && first->distance < distance) continue;
        first = Touch{distance, (direction * distance - offset) / m_radius};
    }
    // The first corner ahead of a ball that is inside faces inwards.
    if (!first || first->distance < -kOverlap) return std::nullopt;
    const Vec2 point = from + direction * first->distance;
    const Vec2 corner = point - first->normal * m_radius;
    for (size_t i = 0; i < m_count; ++i) {
        // Another corner reaches further that way, so this part of the circle lies inside the
        // shape and is no real edge.
        if (Dot(m_corners[i] - corner, first->normal) > kOverlap) return std::nullopt;
    }
    return first;
}
