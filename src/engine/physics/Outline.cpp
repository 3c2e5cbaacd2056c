/*
 * Brings circles, boxes, capsules and polygons into the target space and keeps them there as Box2D
 * shapes. A box goes through AddPolygon, which drops short sides, checks convexity and makes room
 * for the skin. A capsule is a box and two discs.
 */
#include "engine/physics/Outline.h"

#include "engine/physics/Convex.h"

namespace {

constexpr float kLeastLength = 1e-4f;
constexpr float kLeastArea = 1e-5f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// The side that ends at a corner.
Vec2 SideTo(const std::vector<Vec2>& corners, size_t index) {
    // The index may equal the size and then means corner 0; adding the size before taking 1 keeps
    // the unsigned index from wrapping.
    return corners[index % corners.size()] - corners[(index + corners.size() - 1) % corners.size()];
}

Vec2 Outwards(Vec2 side) {
    return Normalized(Vec2(side.y, -side.x));
}

}  // namespace

void Outline::AddCircle(Vec2 center, float radius) {
    const Vec2 scale = m_toSpace.Scale();
    AddDisc(m_toSpace.Point(center), radius * std::max(scale.x, scale.y));
}

void Outline::AddBox(Vec2 center, Vec2 size) {
    const Vec2 half = size / 2.f;
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
    AddPolygon(center, corners);
}

void Outline::AddCapsule(Vec2 center, Vec2 size) {
    const Vec2 scaled = size * m_toSpace.Scale();
    const float width = std::min(scaled.x, scaled.y);
    // Past this, both scaled sides are above zero, so the division below holds.
    if (width < kLeastLength) return;

    const int along = scaled.x > scaled.y ? 0 : 1;
    // Shortened before scaling, as AddBox scales it. At scale 1, a 4 by 2 capsule gets a 2 by 2
    // box and discs of radius 1 at -1 and 1.
    size[along] *= 1 - width / scaled[along];
    Vec2 toEnd(0);
    toEnd[along] = size[along] / 2;
    AddBox(center, size);
    for (const Vec2 end : {center - toEnd, center + toEnd}) AddDisc(m_toSpace.Point(end), width / 2);
}

bool Outline::AddPolygon(Vec2 offset, std::span<const Vec2> points) {
    std::vector<Vec2> corners;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 side = m_toSpace.Vector(points[(i + 1) % points.size()] - points[i]);
        // Only a corner whose next side is long enough is kept, so repeated points fall together.
        if (Length(side) >= kLeastLength) corners.push_back(m_toSpace.Point(points[i] + offset));
    }
    if (corners.size() > b2_maxPolygonVertices) return false;

    float area = 0;
    float perimeter = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Sums triangles from corner 0; the sign is positive when the corners run
        // counter-clockwise.
        area += Cross(corners[i] - corners[0], SideTo(corners, i)) / 2;
        perimeter += Length(SideTo(corners, i));
    }
    // An empty list ends here too, before the division by the perimeter.
    if (std::abs(area) < kLeastArea) return true;
    if (area < 0) std::reverse(corners.begin(), corners.end());

    // Box2D wraps a polygon in a skin, so the core is drawn in by as much. A sliver gets a thinner skin.
    b2PolygonShape polygon;
    // A 1 by 0.01 strip gets 0.01 / 2.02 / 2, about 0.0025, which leaves half of its half-height
    // to the core.
    polygon.m_radius = std::min(b2_polygonRadius, std::abs(area) / perimeter / 2);
    polygon.m_count = static_cast<int>(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 before = Outwards(SideTo(corners, i));
        const Vec2 after = Outwards(SideTo(corners, i + 1));
        if (Cross(before, after) < -b2_angularSlop) return false;
        // Moves both sides at the corner inwards by the radius. At a right angle that is one
        // radius along each side.
        polygon.m_vertices[i] = ToBox2D(corners[i] - (before + after) * polygon.m_radius / (1 + Dot(before, after)));
        polygon.m_normals[i] = ToBox2D(after);
        polygon.m_centroid += ToBox2D(corners[i] / static_cast<float>(corners.size()));
    }
    m_shapes.emplace_back(polygon);
    return true;
}

void Outline::AddDisc(Vec2 centerInSpace, float radiusInSpace) {
    if (radiusInSpace < kLeastLength) return;
    b2CircleShape circle;
    circle.m_p = ToBox2D(centerInSpace);
    circle.m_radius = radiusInSpace;
    m_shapes.emplace_back(circle);
}
