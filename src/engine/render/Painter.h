#pragma once

#include <span>

#include "engine/core/Affine.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

class Sprite;

/// Turns shapes into a draw list. A drawable is handed one that is already set to its node's space and its colour.
class Painter {
public:
    /// What a canvas node hands down to its children.
    struct Context {
        /// From the world to window pixels.
        Affine view;
        Color tint;
        /// In window pixels.
        Rect clip;
    };
    /// A corner of a polygon: where it is, which point of the picture it shows (from the lower left), and its tint.
    struct Corner {
        Vec2 position;
        Vec2 fraction;
        Color tint;
    };

    explicit Painter(DrawList& list) : m_list(list) {}

    Context context;

    /// From here on, shapes are given in the space that `toWorld` leads from, and take this colour.
    void Begin(const Affine& toWorld, const Color& color, Blend blend);
    /// How many window pixels one unit of the current space covers.
    float Zoom() const { return m_zoom; }

    /// Stretches the sprite over `rect`.
    void Draw(const Sprite& sprite, const Rect& rect, const Color& tint = {});
    /// Puts the sprite's pivot at the origin of `placement`, which leads from its design pixels to the current space.
    void Draw(const Sprite& sprite, const Affine& placement, const Color& tint = {});
    /// Stretches only the middle; a design pixel of the borders measures `pixelSize`.
    void DrawSliced(const Sprite& sprite, const Rect& rect, float pixelSize);
    /// Repeats the sprite from the lower left.
    void DrawTiled(const Sprite& sprite, const Rect& rect, float pixelSize);

    /// Shows the `part` of a picture, in fractions from its lower left, over `rect`.
    void DrawQuad(const AtlasRegion& region, const Rect& rect, const Rect& part, const Color& tint = {});
    /// A fan of triangles around the first corner.
    void DrawPolygon(const AtlasRegion& region, std::span<const Corner> corners);
    /// The copy of the sprite that suits being stretched over `rect`.
    const AtlasRegion& RegionFor(const Sprite& sprite, const Rect& rect) const;

private:
    bool IsHidden(const Affine& toWindow, const Rect& rect) const;
    void AddQuad(const AtlasRegion& region, const Affine& toWindow, const Rect& rect, const Rect& part,
                 const Color& tint);
    /// Makes a fan of the last `cornerCount` vertices.
    void CloseFan(int texture, int cornerCount);

    DrawList& m_list;
    Affine m_toWindow;
    Color m_color;
    Blend m_blend = Blend::Alpha;
    float m_zoom = 1;
};
