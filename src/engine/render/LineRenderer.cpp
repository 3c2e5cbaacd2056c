#include "engine/render/LineRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(LineRenderer, m_sprite, m_points, m_width);

void LineRenderer::Draw(Painter& painter) {
    if (!m_sprite || m_points.size() < 2) return;
    const int last = static_cast<int>(m_points.size()) - 1;
    const AtlasRegion& region = m_sprite->Region(painter.Zoom() * std::max(m_width.x, m_width.y) / m_sprite->Size().y);

    Painter::Corner quad[4];
    for (int i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / last;
        const Vec2 heading = Normalized(m_points[std::min(i + 1, last)] - m_points[std::max(i - 1, 0)]);
        const Vec2 side = Vec2(-heading.y, heading.x) * (Lerp(m_width.x, m_width.y, along) / 2);
        quad[0] = std::exchange(quad[1], {m_points[i] - side, {along, 0}});
        quad[3] = std::exchange(quad[2], {m_points[i] + side, {along, 1}});
        if (i > 0) painter.DrawPolygon(region, quad);
    }
}
