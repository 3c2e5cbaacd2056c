#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    int texture = 0;
    /// `min` is the picture's top left.
    Rect uv;
    /// The texture's when the picture was added; 0 before that.
    int serial = 0;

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

/// A large picture gets a texture to itself, and the others share pages.
AtlasRegion Add(Bitmap picture);
/// Notes that this frame draws the picture. False when it is not there, or no longer, and has to be added.
bool Keep(const AtlasRegion& region);

/// Forgets every picture; those still in use come back when they are next drawn.
void Clear();
/// Drops the pages when what is in use has become strewn over too many.
void BeginFrame();
/// While the atlas is over its budget, drops the texture that has gone undrawn the longest; never one of this frame's.
void EndFrame();

/// Tells apart the textures that have had this number, one after another; 0 while there is none.
int SerialOf(int texture);
int TextureCount();
std::vector<Upload> TakeUploads();

}  // namespace Atlas
