/*
 * Fits a string into its node's rectangle and draws it glyph by glyph. Changes of text, font or
 * size only mark m_fitting stale; Fitted rebuilds it at the next draw or query, and Draw and the
 * Shown queries read the result. The Preferred measures shape the text afresh and leave m_fitting
 * alone. Layout is in ems and becomes node units when multiplied by the em size.
 */
#include "engine/text/Text.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"

namespace {

// The same for every script, whatever its faces ask for, so that a label keeps its place in all languages. In ems.
constexpr float kLinePitch = 1.25f;
constexpr float kLineHeight = 1;
constexpr float kBaselineDepth = 0.86f;

constexpr float kShrinkStep = 0.94f;
// Slack for float rounding: a box 200 wide accepts an extent of 200.2.
constexpr float kFitTolerance = 1.001f;

bool Fits(Vec2 extent, Vec2 box) {
    return (box.x <= 0 || extent.x <= box.x * kFitTolerance) && (box.y <= 0 || extent.y <= box.y * kFitTolerance);
}

// 0, a half or 1 for the first, middle or last alignment.
template <class Alignment>
float ShareOf(Alignment alignment) {
    // Depends on the order of the enumerators, whose values must stay 0, 1 and 2.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

REGISTER_COMPONENT(Text, m_text, Optional(m_font), m_size, m_minSize, m_outline, m_outlineColor, m_align, m_valign,
                   m_wrap);

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    m_fitting.isStale = true;
}

const Font* Text::GetFont() const {
    return m_font ? m_font : Font::Default();
}

void Text::SetFont(const Font* font) {
    m_fitting.isStale |= std::exchange(m_font, font) != font;
}

void Text::SetFontSize(float size) {
    m_fitting.isStale |= std::exchange(m_size, size) != size;
}

float Text::PreferredWidth() const {
    ShapedText shaped;
    Shape(m_size * PixelSize(), 0, shaped);
    return Extent(shaped, m_size * PixelSize()).x;
}

float Text::PreferredHeight() const {
    ShapedText shaped;
    Shape(m_size * PixelSize(), GetNode().Size().x, shaped);
    return Extent(shaped, m_size * PixelSize()).y;
}

Vec2 Text::ShownSize() const {
    const Fitting& fitting = Fitted();
    return Extent(fitting.shaped, fitting.em);
}

float Text::ShownFontSize() const {
    return Fitted().em / PixelSize();
}

bool Text::Overflows() const {
    return !Fitted().fits;
}

bool Text::LacksGlyph() const {
    return Fitted().shaped.lacksGlyph;
}

void Text::Shape(float em, float width, ShapedText& shaped) const {
    // Takes the outline off both sides: a width of 320 at em 32 with an outline of 0.1 leaves 9.8
    // ems. The floor of one em keeps a narrow box from reaching 0, which would turn wrapping off.
    const float ems = m_wrap && width > 0 ? std::max(width / em - 2 * m_outline, kLineHeight) : 0;
    if (const Font* font = GetFont()) Typesetter::Shape(m_text, *font, ems, shaped);
}

Vec2 Text::Extent(const ShapedText& shaped, float em) const {
    if (m_text.empty() || shaped.lines.empty()) return Vec2(0);
    // Two lines at em 32 are (1 + 1.25) * 32 = 72 high. The outline counts in the width but not in
    // the height.
    return Vec2(shaped.Width() + 2 * m_outline, kLineHeight + kLinePitch * (shaped.lines.size() - 1)) * em;
}

// Worked out only when it is drawn or measured: a run without a window shapes almost nothing.
const Text::Fitting& Text::Fitted() const {
    const Vec2 box = GetNode().Size();
    if (m_fitting.isStale || m_fitting.box != box || m_fitting.language != Font::Language()) {
        m_fitting.isStale = false;
        m_fitting.box = box;
        m_fitting.language = Font::Language();
        Fit(m_fitting);
    }
    return m_fitting;
}

void Text::Fit(Fitting& fitting) const {
    const float smallest = std::max(std::min(m_minSize, m_size), 1.f) * PixelSize();
    // With sizes 32 and 16 this tries 32, 30.08, 28.28 and so on, ending at exactly 16. Each try
    // shapes again because a smaller em leaves room for more ems on a line.
    for (fitting.em = m_size * PixelSize();; fitting.em = std::max(fitting.em * kShrinkStep, smallest)) {
        Shape(fitting.em, fitting.box.x, fitting.shaped);
        fitting.fits = Fits(Extent(fitting.shaped, fitting.em), fitting.box);
        if (fitting.fits || fitting.em <= smallest) return;
    }
}

void Text::Draw(Painter& painter) {
    if (m_text.empty()) return;
    const Fitting& fitting = Fitted();
    if (m_outline > 0) {
        // The edge of a fading text would show through its face, so it fades faster.
        const float opacity = Opacity() * painter.context.tint.a;
        // At opacity 0.5 under an opaque tint, the outline gets 0.25 and the face 0.5. White here
        // leaves the outline's colour to the tint passed below.
        painter.Begin(GetNode().WorldMatrix(), Color::White().WithAlpha(Opacity() * opacity), Blend::Alpha);
        DrawGlyphs(painter, fitting, m_outline, m_outlineColor);
        painter.Begin(GetNode().WorldMatrix(), GetColor().WithAlpha(Opacity()), Blend::Alpha);
    }
    DrawGlyphs(painter, fitting, 0, Color::White());
}

void Text::DrawGlyphs(Painter& painter, const Fitting& fitting, float outline, const Color& tint) const {
    const Rect box = GetNode().LocalRect();
    const float em = fitting.em;
    // Y points up. In a box 100 high, a text 40 high leaves 60, so middle alignment starts 30
    // below the top; a text too tall spills evenly at both ends.
    const float top = box.max.y - (box.Size().y - Extent(fitting.shaped, em).y) * ShareOf(m_valign);
    Vec2 pen(0, top - kBaselineDepth * em);
    for (const ShapedText::Line& line : fitting.shaped.lines) {
        // Each line is aligned by itself with its outline included, and the pen then moves in past
        // the left outline.
        pen.x = box.min.x + (box.Size().x - (line.width + 2 * m_outline) * em) * ShareOf(m_align) + m_outline * em;
        for (const auto& [glyph, offset] : line.glyphs) {
            const auto& [region, rect] = Typesetter::Picture(glyph, em * painter.Zoom(), outline);
            if (rect.IsEmpty()) continue;
            painter.DrawQuad(region, {pen + (offset + rect.min) * em, pen + (offset + rect.max) * em},
                             {Vec2(0), Vec2(1)}, tint);
        }
        pen.y -= kLinePitch * em;
    }
}
