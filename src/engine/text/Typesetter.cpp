/*
 * Shapes text into glyph ids and offsets with Pango, and draws single glyphs with Cairo into the
 * atlas. Shape sends digits and number signs to ShapeNumber, which joins characters shaped
 * earlier, and other text to ShapeWithPango. An id packs a place in g_faces with a glyph index,
 * and Picture has DrawGlyph unpack it, so an id is valid only once shaping has registered its
 * face. The layout, faces, characters and pictures are static and shared by all calls.
 */
#include "engine/text/Typesetter.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include <pango/pangocairo.h>

#include "engine/text/Font.h"

namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

// Text is shaped once at this size, unhinted, and scaled from there.
constexpr int kShapingPixels = 64;
// 64 pixels of 1024 units make 65536 units to the em, so an advance of 32768 is 0.5 em.
constexpr float kEmsPerPangoUnit = 1.f / (kShapingPixels * PANGO_SCALE);
// Glyphs are drawn at sizes that double, so that a pulsing label needs few of them.
constexpr int kSmallestEmPixels = 20;
constexpr int kLargestEmPixels = 160;
constexpr float kLeastOversampling = 1.1f;
constexpr int kFaceShift = 16;
// The low 16 bits hold the glyph index and the bits above them the face: glyph 5 of face 2 is 2 *
// 65536 + 5 = 131077.
constexpr uint32_t kGlyphMask = (1u << kFaceShift) - 1;

// The installed faces met so far. A glyph's id holds its face's place here.
std::vector<PangoFont*> g_faces;

PangoLayout* SharedLayout() {
    static PangoLayout* const layout = [] {
        PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context, options.get());
        // Rounded positions would suit only the shaping size and give uneven gaps once scaled.
        pango_context_set_round_glyph_positions(context, false);
        return pango_layout_new(context);
    }();
    return layout;
}

uint32_t FaceNumber(PangoFont* face) {
    const size_t number = std::ranges::find(g_faces, face) - g_faces.begin();
    // The reference keeps the face alive, so its address cannot pass to another font. Faces must
    // not be removed or reordered, since ids already given out hold their places.
    if (number == g_faces.size()) g_faces.push_back(PANGO_FONT(g_object_ref(face)));
    return static_cast<uint32_t>(number);
}

void AppendRun(const PangoGlyphItem& run, ShapedText& shaped) {
    ShapedText::Line& line = shaped.lines.back();
    for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
        const auto& [glyph, geometry, attributes] = run.glyphs->glyphs[i];
        // A missing glyph is flagged and not drawn, yet it and the empty glyph still advance the
        // line by their width.
        if (glyph != PANGO_GLYPH_EMPTY && (glyph & PANGO_GLYPH_UNKNOWN_FLAG)) {
            shaped.lacksGlyph = true;
        } else if (glyph != PANGO_GLYPH_EMPTY) {
            const Vec2 offset = Vec2(geometry.x_offset, -geometry.y_offset) * kEmsPerPangoUnit + Vec2(line.width, 0);
            line.glyphs.push_back({FaceNumber(run.item->analysis.font) << kFaceShift | glyph, offset});
        }
        line.width += geometry.width * kEmsPerPangoUnit;
    }
}

// Pango may break Korean between any two syllables, but a short text reads better broken only at its spaces.
std::string WithKoreanWordsKeptWhole(const char* text) {
    constexpr std::string_view kWordJoiner = "\u2060";
    std::string joined;
    bool followsHangul = false;
    for (const char* at = text; *at; at = g_utf8_next_char(at)) {
        const bool isHangul = g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL;
        // The exchange comes first so that the flag is updated at every character: a space between
        // two syllables clears it, and no joiner follows the space.
        if (std::exchange(followsHangul, isHangul) && isHangul) joined += kWordJoiner;
        joined.append(at, static_cast<const char*>(g_utf8_next_char(at)));
    }
    return joined;
}

void ShapeWithPango(const std::string& text, const Font& font, float width, ShapedText& shaped) {
    PangoLayout* layout = SharedLayout();
    pango_context_set_language(pango_layout_get_context(layout), pango_language_from_string(Font::Language().c_str()));
    const Owned<PangoFontDescription, pango_font_description_free> description(pango_font_description_new());
    pango_font_description_set_family(description.get(), font.FamiliesFor(text).c_str());
    pango_font_description_set_weight(description.get(), static_cast<PangoWeight>(font.Weight()));
    pango_font_description_set_absolute_size(description.get(), kShapingPixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, description.get());
    // 10 ems become 655360 units; -1 turns wrapping off.
    pango_layout_set_width(layout, width > 0 ? static_cast<int>(width / kEmsPerPangoUnit) : -1);
    // Stepping from character to character needs valid UTF-8, so broken bytes are replaced before
    // the text is walked.
    const Owned<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), -1));
    pango_layout_set_text(layout, WithKoreanWordsKeptWhole(valid.get()).c_str(), -1);

    shaped = {};
    for (GSList* line = pango_layout_get_lines_readonly(layout); line; line = line->next) {
        shaped.lines.emplace_back();
        for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
            AppendRun(*static_cast<PangoGlyphItem*>(run->data), shaped);
        }
    }
}

// Numbers change many times a second, and their characters do not affect each other, so each is shaped only once.
void ShapeNumber(const std::string& text, const Font& font, ShapedText& shaped) {
    static std::map<std::pair<std::string, int>, std::map<char, ShapedText>> fonts;
    // Keyed by families and weight, so fonts that agree in both share their characters.
    std::map<char, ShapedText>& characters = fonts[{font.FamiliesFor(text), font.Weight()}];

    shaped.lacksGlyph = false;
    shaped.lines.resize(1);
    ShapedText::Line& line = shaped.lines.front();
    line.glyphs.clear();
    line.width = 0;
    for (const char character : text) {
        ShapedText& single = characters[character];
        if (single.lines.empty()) ShapeWithPango({character}, font, 0, single);
        for (const auto& [id, offset] : single.lines.front().glyphs)
            line.glyphs.push_back({id, offset + Vec2(line.width, 0)});
        line.width += single.lines.front().width;
    }
}

void TraceGlyph(cairo_t* canvas, uint32_t id, int emPixels) {
    cairo_scaled_font_t* scaled = pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(g_faces[id >> kFaceShift]));
    cairo_set_font_face(canvas, cairo_scaled_font_get_font_face(scaled));
    cairo_set_font_size(canvas, emPixels);
    cairo_set_font_options(canvas, pango_cairo_context_get_font_options(pango_layout_get_context(SharedLayout())));
    const cairo_glyph_t glyph{id & kGlyphMask, 0, 0};
    cairo_glyph_path(canvas, &glyph, 1);
}

Typesetter::GlyphPicture DrawGlyph(uint32_t id, int emPixels, float outline) {
    using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
    using Canvas = Owned<cairo_t, cairo_destroy>;

    // A path's extents do not depend on the surface, so one pixel is enough to measure with.
    const Surface probe(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Canvas ruler(cairo_create(probe.get()));
    TraceGlyph(ruler.get(), id, emPixels);
    double left, top, right, bottom;
    cairo_path_extents(ruler.get(), &left, &top, &right, &bottom);
    if (right <= left) return {};

    // At 80 pixels to the em an outline of 0.1 needs 8, and one more keeps the ink off the
    // picture's border.
    const double margin = outline * emPixels + 1;
    const IVec2 corner(std::floor(left - margin), std::floor(top - margin));
    const IVec2 size = IVec2(std::ceil(right + margin), std::ceil(bottom + margin)) - corner;
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y));
    const Canvas canvas(cairo_create(surface.get()));
    cairo_translate(canvas.get(), -corner.x, -corner.y);
    TraceGlyph(canvas.get(), id, emPixels);
    cairo_fill_preserve(canvas.get());
    cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on its path, so it must be twice as wide as the outline to reach that
    // far outside the filled glyph.
    cairo_set_line_width(canvas.get(), 2 * outline * emPixels);
    cairo_stroke(canvas.get());
    cairo_surface_flush(surface.get());

    Bitmap picture(size);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    // Cairo may pad its rows, so they are stepped by the stride and not by the width.
    for (int y = 0; y < size.y; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = {255, 255, 255, row[x]};
    }
    // Flips y, which points down in Cairo: corner (-2, -50) and size (40, 60) give the lower left
    // (-2, -10), which at 80 pixels to the em is (-0.025, -0.125).
    const Vec2 lowerLeft(corner.x, -corner.y - size.y);
    return {Atlas::Add(std::move(picture)), {lowerLeft / float(emPixels), (lowerLeft + Vec2(size)) / float(emPixels)}};
}

}  // namespace

float ShapedText::Width() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return width;
}

void Typesetter::Shape(const std::string& text, const Font& font, float width, ShapedText& shaped) {
    // An empty text also goes this way and yields one line without glyphs. Numbers ignore the
    // width, so they never wrap.
    if (text.find_first_not_of("0123456789+-x,:/%") == std::string::npos) return ShapeNumber(text, font, shaped);
    ShapeWithPango(text, font, width, shaped);
}

const Typesetter::GlyphPicture& Typesetter::Picture(uint32_t glyph, float emPixels, float outline) {
    // An em of 30 needs 33 and gets 40; one of 38 needs 41.8 and gets 80. Ems beyond 160 stretch
    // the largest picture.
    int drawnPixels = kSmallestEmPixels;
    while (drawnPixels < emPixels * kLeastOversampling && drawnPixels < kLargestEmPixels) drawnPixels *= 2;
    const auto outlinePercent = static_cast<uint8_t>(Clamp01(outline) * 100 + 0.5f);

    static std::unordered_map<uint64_t, GlyphPicture> pictures;
    // The size and the percentage get 8 bits each, so kLargestEmPixels must stay below 256 or
    // sizes would run into the glyph's bits.
    const auto [place, isNew] = pictures.try_emplace(uint64_t{glyph} << 16 | drawnPixels << 8 | outlinePercent);
    GlyphPicture& picture = place->second;
    // A new entry has an empty rectangle just like a space, and isNew tells them apart. A picture
    // that Keep turns down is drawn again.
    const bool isReady = !isNew && (picture.rect.IsEmpty() || Atlas::Keep(picture.region));
    if (!isReady) picture = DrawGlyph(glyph, drawnPixels, outlinePercent / 100.f);
    return picture;
}
