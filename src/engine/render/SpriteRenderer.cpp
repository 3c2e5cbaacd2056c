/*
 * Works out a sprite's rectangle around its node and passes it to the painter tiled, sliced or
 * plain; tiling wins over slicing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(SpriteRenderer, Optional(m_sprite), m_size, m_tiled);

Vec2 SpriteRenderer::Size() const {
    if (m_size != kOwnSize) return m_size;
    return m_sprite ? m_sprite->Size() * PixelSize() : Vec2(0);
}

void SpriteRenderer::SetSize(Vec2 size) {
    m_size = size;
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!m_sprite) return;
    const Vec2 size = Size();
    // With a pivot of (0.5, 0) and a size of 100 by 40 this runs from (-50, 0) to (50, 40).
    const Rect rect{-m_sprite->Pivot() * size, (1.f - m_sprite->Pivot()) * size};
    if (m_tiled) {
        painter.DrawTiled(*m_sprite, rect, PixelSize());
    } else if (m_sprite->IsSliced()) {
        painter.DrawSliced(*m_sprite, rect, PixelSize());
    } else {
        painter.Draw(*m_sprite, rect);
    }
}
