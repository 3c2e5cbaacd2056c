#pragma once

#include "engine/physics/Collider.h"

/// A disc about the offset.
class CircleCollider : public Collider {
    COMPONENT(CircleCollider, Collider)
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { Reshape(m_radius, radius); }

private:
    void Trace(Outline& outline) const override;

    float m_radius = 0.5f;
};

/// A form that fills a rectangle about the offset.
class SizedCollider : public Collider {
    COMPONENT(SizedCollider, Collider)
public:
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size) { Reshape(m_size, size); }

private:
    Vec2 m_size{1};
};

/// A rectangle.
class BoxCollider : public SizedCollider {
    COMPONENT(BoxCollider, SizedCollider)
    void Trace(Outline& outline) const override;
};

/// A rectangle whose shorter sides are half circles.
class CapsuleCollider : public SizedCollider {
    COMPONENT(CapsuleCollider, SizedCollider)
    void Trace(Outline& outline) const override;
};

/// A convex polygon of up to eight points, in order either way round.
class PolygonCollider : public Collider {
    COMPONENT(PolygonCollider, Collider)
public:
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points) { Reshape(m_points, std::move(points)); }

private:
    void Trace(Outline& outline) const override;

    std::vector<Vec2> m_points;
};
