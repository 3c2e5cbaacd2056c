#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using IVec2 = glm::ivec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// The value `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vector>
Vector Normalized(Vector v) {
    constexpr float kShortest = 1e-5f;
    const float length = Length(v);
    return length > kShortest ? v / length : Vector(0);
}

/// The unit vector `degrees` counter-clockwise from the x axis.
inline Vec2 DirectionAt(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
}

/// The angle of `v` in degrees, counter-clockwise from the x axis.
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * kRadiansToDegrees;
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    const Vec2 turn = DirectionAt(degrees);
    return {v.x * turn.x - v.y * turn.y, v.x * turn.y + v.y * turn.x};
}

inline Vec2 Reflected(Vec2 v, Vec2 normal) {
    return v - normal * (2 * Dot(v, normal));
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at `fraction` of each side: (0, 0) is `min` and (1, 1) is `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};
