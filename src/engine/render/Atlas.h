#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int texture = 0;
    /// `min` is the picture's top left.
    Rect uv;
    int generation = 0;

    /// False before the picture is added, and again once the atlas has been cleared.
    bool IsValid() const;
    /// The texture coordinates at `fraction` of the picture, from its lower left.
    Vec2 At(Vec2 fraction) const { return uv.At({fraction.x, 1 - fraction.y}); }
};

/// Packs sprites and glyphs into a few shared textures as they are first drawn, so that a frame takes few draw calls.
/// It only plans; the window carries out the uploads.
namespace Atlas {

struct Upload {
    int texture;
    IVec2 textureSize;
    IVec2 corner;
    Bitmap pixels;
};

/// Whether a picture of this size gets a texture to itself.
bool IsLarge(IVec2 size);
AtlasRegion Add(const Bitmap& picture);

/// Forgets every picture; those still in use come back when they are next drawn.
void Clear();
/// Clears the atlas if it has grown over its budget. Call it between frames.
void Trim();

/// Counts the clearings.
int Generation();
int TextureCount();
std::vector<Upload> TakeUploads();

}  // namespace Atlas
