#pragma once

#include "engine/render/Drawable.h"

class Sprite;

/// Draws a ribbon through some points, with a sprite stretched along it from left to right.
class LineRenderer : public Drawable {
    COMPONENT(LineRenderer, Drawable)
public:
    /// In the node's space.
    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(const std::vector<Vec2>& points) { m_points = points; }
    void SetWidth(float start, float end) { m_width = {start, end}; }

private:
    void Draw(Painter& painter) override;

    const Sprite* m_sprite = nullptr;
    std::vector<Vec2> m_points;
    /// At the start and at the end.
    Vec2 m_width{0.05f};
};
