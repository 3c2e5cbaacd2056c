/*
 * Measures gaps, overlaps and casts between convex shapes, each held as a few core points and a
 * radius. GapTo has Box2D measure the bare cores and then takes off both radii. Overlaps and Meet
 * build on it, and Meet moves the shape forward until the gap closes.
 */
#include "engine/physics/Convex.h"

#include <box2d/b2_distance.h>

Convex::Convex(Vec2 center, float radius) : m_points{ToBox2D(center)}, m_count(1), m_radius(radius) {}

Convex::Convex(const Rect& rect) {
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        m_points[m_count++] = ToBox2D(rect.At(corner));
    }
}

Convex::Convex(const b2Shape& shape, const b2Transform& pose) : m_radius(shape.m_radius) {
    b2DistanceProxy core;
    core.Set(&shape, 0);
    for (; m_count < core.m_count; ++m_count) m_points[m_count] = b2Mul(pose, core.m_vertices[m_count]);
}

Convex Convex::Moved(Vec2 offset) const {
    Convex moved = *this;
    for (int i = 0; i < m_count; ++i) moved.m_points[i] += ToBox2D(offset);
    return moved;
}

Convex Convex::Swept(Vec2 way) const {
    Convex swept = *this;
    // The loop runs to this shape's own count, since the copy's grows. Eight points become
    // sixteen, which fills the array.
    for (int i = 0; i < m_count; ++i) swept.m_points[swept.m_count++] = m_points[i] + ToBox2D(way);
    return swept;
}

b2AABB Convex::Bounds() const {
    b2AABB core{m_points[0], m_points[0]};
    for (int i = 1; i < m_count; ++i) core.Combine({m_points[i], m_points[i]});
    const b2Vec2 margin(m_radius, m_radius);
    return {core.lowerBound - margin, core.upperBound + margin};
}

Convex::Gap Convex::GapTo(const Convex& other) const {
    b2DistanceInput input;
    input.proxyA.Set(m_points, m_count, 0);
    input.proxyB.Set(other.m_points, other.m_count, 0);
    input.transformA.SetIdentity();
    input.transformB.SetIdentity();
    input.useRadii = false;
    b2SimplexCache cache{};
    b2DistanceOutput cores;
    b2Distance(&cores, &cache, &input);

    const Vec2 normal = Normalized(ToVec2(cores.pointA - cores.pointB));
    // Discs of radius 1 and 2 with centres 5 apart have a gap of 2, and the point lies 2 from the
    // other's centre.
    return {cores.distance - m_radius - other.m_radius, ToVec2(cores.pointB) + normal * other.m_radius, normal};
}

bool Convex::Overlaps(const Convex& other) const {
    return b2TestOverlap(Bounds(), other.Bounds()) && GapTo(other).distance <= 0;
}

// Box2D's own shape cast stops up to a skin's width off, which would bend the aim line. This advances to the plane
// that parts the shapes, again and again, and so never passes the first touch.
std::optional<Convex::Gap> Convex::Meet(const Convex& other, Vec2 direction, float reach) const {
    constexpr float kTouching = 1e-4f;
    constexpr int kMaxAdvances = 32;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances && travelled <= reach; ++advance) {
        const Gap gap = Moved(direction * travelled).GapTo(other);
        const float approach = -Dot(direction, gap.normal);
        // The shape is moving away from or along the parting plane, and convex shapes can then no
        // longer meet.
        if (approach <= 0) break;
        if (gap.distance < kTouching) return Gap{travelled, gap.point, gap.normal};
        // With a gap of 3 and an approach of 0.5, the plane is 6 away along the direction.
        travelled += gap.distance / approach;
    }
    return std::nullopt;
}
