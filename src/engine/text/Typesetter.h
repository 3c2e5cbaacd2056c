#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Atlas.h"

class Font;

/// A text broken into lines of glyphs. Lengths are in ems, so it serves at any size.
struct ShapedText {
    struct Glyph {
        /// Which glyph of which installed face.
        uint32_t id;
        /// From the left end of its line's baseline.
        Vec2 offset;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    std::vector<Line> lines;
    bool lacksGlyph = false;

    float Width() const;
};

/// Shapes text in any script, and draws its glyphs into the atlas one by one, so that a new text needs no new texture.
namespace Typesetter {

/// Lines break between words at `width` ems; 0 breaks only where the text does.
void Shape(const std::string& text, const Font& font, float width, ShapedText& shaped);

struct GlyphPicture {
    AtlasRegion region;
    /// In ems from the glyph's origin; empty for a space.
    Rect rect;
};

/// The glyph in white, grown all round by `outline` ems, sharp at `emPixels` window pixels to the em.
const GlyphPicture& Picture(uint32_t glyph, float emPixels, float outline);

}  // namespace Typesetter
