#pragma once

#include "engine/core/Math.h"

/// A 2D transformation: where the axes and the origin of one space lie in another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 turn = degrees == 0 ? Vec2(1, 0) : DirectionAt(degrees);
        return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
    }

    Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    Vec2 Scale() const { return {Length(xAxis), Length(yAxis)}; }

    /// The way back. A transformation that flattens everything has none, and gives one that maps all to zero.
    Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// The smallest rectangle that holds the transformed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.Size() * 0.5f;
        const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                         std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
        const Vec2 center = Point(rect.Center());
        return {center - reach, center + reach};
    }

    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};
