#pragma once

#include <span>
#include <variant>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Affine.h"

/// Turns a collider's form into Box2D shapes in another space. A part too small to matter is left out.
class Outline {
public:
    explicit Outline(const Affine& toSpace) : m_toSpace(toSpace) {}

    /// Stretched unevenly, a circle takes the larger scale.
    void AddCircle(Vec2 center, float radius);
    void AddBox(Vec2 center, Vec2 size);
    /// Its round ends are on the shorter sides.
    void AddCapsule(Vec2 center, Vec2 size);
    /// Gives false unless the points go round a convex polygon, either way, that Box2D can hold.
    bool AddPolygon(Vec2 offset, std::span<const Vec2> points);

    template <class Visit>
    void ForEachShape(Visit visit) const {
        for (const auto& shape : m_shapes) std::visit(visit, shape);
    }

private:
    void AddDisc(Vec2 centerInSpace, float radiusInSpace);

    Affine m_toSpace;
    std::vector<std::variant<b2CircleShape, b2PolygonShape>> m_shapes;
};
