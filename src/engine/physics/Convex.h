#pragma once

#include <optional>

#include <box2d/box2d.h>

#include "engine/core/Math.h"

inline b2Vec2 ToBox2D(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 ToVec2(b2Vec2 v) {
    return {v.x, v.y};
}

/// A convex shape in the world, for measuring: all that lies within a radius of the hull of a few points.
class Convex {
public:
    /// The way to another shape.
    struct Gap {
        /// Not above zero when they overlap.
        float distance = 0;
        /// On the other shape.
        Vec2 point{0};
        /// Out of the other shape.
        Vec2 normal{0};
    };

    Convex(Vec2 center, float radius);
    explicit Convex(const Rect& rect);
    explicit Convex(const b2Shape& shape, const b2Transform& pose = {b2Vec2(0, 0), b2Rot(0)});
    explicit Convex(const b2Fixture& fixture) : Convex(*fixture.GetShape(), fixture.GetBody()->GetTransform()) {}

    Convex Moved(Vec2 offset) const;
    /// All that it passes over on that way. The result cannot be swept again.
    Convex Swept(Vec2 way) const;
    b2AABB Bounds() const;

    Gap GapTo(const Convex& other) const;
    bool Overlaps(const Convex& other) const;
    /// Where it first touches `other` within `reach` along a unit `direction`, and the distance travelled to there.
    std::optional<Gap> Meet(const Convex& other, Vec2 direction, float reach) const;

private:
    b2Vec2 m_points[2 * b2_maxPolygonVertices] = {};
    int m_count = 0;
    float m_radius = 0;
};
