/*
 * Draws a sprite over the node's rectangle, whole or in part. DrawnRect settles the area, Draw
 * picks the way to fill it, and DrawWhole or DrawSector does the painting. Horizontal and vertical
 * fills draw the whole sprite under a narrower clip, a bar draws it into a narrower rectangle, and
 * a radial fill draws a polygon.
 */
#include "engine/ui/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Image, Optional(m_sprite), m_keepAspect, m_tiled, m_blocksTouch, m_fill, m_fillAmount);

void Image::OnCreate() {
    if (!m_sprite || !GetNode().IsSizeless()) return;
    SetNativeSize();
    if (m_sprite->Pivot() != Vec2(0.5f)) GetNode().SetPivot(m_sprite->Pivot());
}

void Image::SetNativeSize() {
    if (m_sprite) GetNode().SetSize(m_sprite->Size());
}

Rect Image::DrawnRect() const {
    const Rect rect = GetNode().LocalRect();
    if (!m_keepAspect || !m_sprite) return rect;
    // The tighter side decides: a 100 by 50 sprite in a 200 by 200 node has room 2 and 4, and is
    // drawn 200 by 100.
    const Vec2 room = rect.Size() / m_sprite->Size();
    const Vec2 half = m_sprite->Size() * (std::min(room.x, room.y) / 2);
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(Painter& painter) {
    if (!m_sprite || m_fillAmount <= 0) return;
    const Rect rect = DrawnRect();
    if (m_fillAmount >= 1) return DrawWhole(painter, rect);
    if (m_fill == ImageFill::radial) return DrawSector(painter, rect);

    const Vec2 share = m_fill == ImageFill::vertical ? Vec2(1, m_fillAmount) : Vec2(m_fillAmount, 1);
    Rect filled{rect.min, rect.At(share)};
    if (m_fill == ImageFill::bar) {
        const float ends = m_sprite->Borders().min.x + m_sprite->Borders().max.x;
        // Never lets the bar get narrower than its two side borders, or than its height if that is
        // less. With borders of 20 each, a bar 200 wide and 40 high filled to 0.1 is drawn 40
        // wide, not 20.
        filled.max.x = std::clamp(rect.min.x + std::min(ends, rect.Size().y), filled.max.x, rect.max.x);
        return DrawWhole(painter, filled);
    }
    const Rect clip = painter.context.clip;
    // The clip is in view space, so the filled part is taken through the node's matrix and the
    // view. The old clip is put back after drawing, or later drawables would be cut too.
    painter.context.clip = clip.Intersection((painter.context.view * GetNode().WorldMatrix()).Bounds(filled));
    DrawWhole(painter, rect);
    painter.context.clip = clip;
}

void Image::DrawWhole(Painter& painter, const Rect& rect) const {
    if (m_tiled) {
        painter.DrawTiled(*m_sprite, rect, 1);
    } else if (m_sprite->IsSliced()) {
        painter.DrawSliced(*m_sprite, rect, 1);
    } else {
        painter.Draw(*m_sprite, rect);
    }
}

void Image::DrawSector(Painter& painter, const Rect& rect) const {
    constexpr float kTop = 90;
    constexpr float kToNextCorner = 45;
    const auto cornerAt = [&](Vec2 fraction) { return Painter::Corner{rect.At(fraction), fraction}; };
    const auto onEdge = [&](float swept) {
        const Vec2 ray = DirectionAt(kTop - swept);
        // Dividing by the larger component pushes the ray out to the unit square's edge, so 45
        // degrees lands on a corner whatever the rectangle's shape.
        return cornerAt(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };

    const float sweep = 360 * m_fillAmount;
    std::vector<Painter::Corner> fan{cornerAt(Vec2(0.5f))};
    // Stops at every 45 degrees so that no corner of the square is cut off: a fill of 0.3 sweeps
    // 108 degrees, through 0, 45, 90 and then 108.
    for (float swept = 0; swept < sweep; swept += kToNextCorner) fan.push_back(onEdge(swept));
    fan.push_back(onEdge(sweep));
    painter.DrawPolygon(painter.RegionFor(*m_sprite, rect), fan);
}
