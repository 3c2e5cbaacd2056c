#pragma once

#include "engine/core/Color.h"
#include "engine/render/Visual.h"

/// Something drawn in a colour, in the world or on a canvas. An override of OnActivate or OnDeactivate calls the base.
class Drawable : public Visual {
    COMPONENT(Drawable, Visual)
public:
    /// Every active drawable, in no particular order.
    static const std::vector<Drawable*>& AllActive();

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    /// A second opacity, so that an animation can fade what code has coloured.
    void SetFade(float fade) { m_fade = fade; }
    float Opacity() const { return m_color.a * m_fade; }

    /// Whether a canvas draws this in its turn, rather than the world by order and z.
    virtual bool IsDrawnByCanvas() const;
    void Paint(Painter& painter) override;

protected:
    /// The painter is set to the node's space and this colour.
    virtual void Draw(Painter& painter) = 0;
    /// The length of a design pixel in the node's space: 1 on a canvas, a hundredth in the world.
    float PixelSize() const;

    void OnActivate() override;
    void OnDeactivate() override;

private:
    Color m_color;
    bool m_additive = false;
    float m_fade = 1;
    size_t m_placeInList = 0;
};
