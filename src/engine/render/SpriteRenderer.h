#pragma once

#include "engine/render/Drawable.h"

class Sprite;

/// Draws a sprite with its pivot on the node, at its own size unless given another. A sliced sprite keeps its borders.
class SpriteRenderer : public Drawable {
    COMPONENT(SpriteRenderer, Drawable)
public:
    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }

    /// In the node's units.
    Vec2 Size() const;
    void SetSize(Vec2 size);

private:
    static constexpr Vec2 kOwnSize{-1};

    void Draw(Painter& painter) override;

    const Sprite* m_sprite = nullptr;
    Vec2 m_size = kOwnSize;
    bool m_tiled = false;
};
