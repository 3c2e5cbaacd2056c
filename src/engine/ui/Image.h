#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/Drawable.h"

class Sprite;

/// How a part-filled image grows: from the left, from the bottom, clockwise from the top, or as a bar that stretches
/// from the left and so keeps its rounded end.
enum class ImageFill { horizontal, vertical, radial, bar };
BOOST_DESCRIBE_ENUM(ImageFill, horizontal, vertical, radial, bar)

/// Draws a sprite over its node's rectangle; a sliced sprite keeps its borders. A node that has no size takes the
/// sprite's size and pivot when it is created.
class Image : public Drawable {
    COMPONENT(Image, Drawable)
public:
    const Sprite* GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite* sprite) { m_sprite = sprite; }
    void SetNativeSize();

    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { m_fillAmount = amount; }

    void SetBlocksTouch(bool blocksTouch) { m_blocksTouch = blocksTouch; }
    bool CatchesTouch() const override { return m_blocksTouch; }

    /// What the whole sprite covers, in the node's space.
    Rect DrawnRect() const;

private:
    void OnCreate() override;
    void Draw(Painter& painter) override;
    void DrawWhole(Painter& painter, const Rect& rect) const;
    void DrawSector(Painter& painter, const Rect& rect) const;

    const Sprite* m_sprite = nullptr;
    bool m_keepAspect = false;
    bool m_tiled = false;
    bool m_blocksTouch = false;
    ImageFill m_fill = ImageFill::horizontal;
    float m_fillAmount = 1;
};
