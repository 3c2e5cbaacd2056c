#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "engine/render/Drawable.h"
#include "engine/text/Typesetter.h"

enum class TextAlign { left, center, right };
BOOST_DESCRIBE_ENUM(TextAlign, left, center, right)
enum class TextVerticalAlign { top, middle, bottom };
BOOST_DESCRIBE_ENUM(TextVerticalAlign, top, middle, bottom)

/// A text in any script, on a canvas or in the world. It wraps and shrinks to fit its node's rectangle; a side of the
/// rectangle that is 0 sets no limit. Font sizes are design pixels, other lengths the node's units.
class Text : public Drawable {
    COMPONENT(Text, Drawable)
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    const Font* GetFont() const;
    void SetFont(const Font* font);
    void SetFontSize(float size);
    void SetAlign(TextAlign align) { m_align = align; }

    /// The width at the full font size, without wrapping.
    float PreferredWidth() const;
    /// The height at the full font size, wrapped to the rectangle's width.
    float PreferredHeight() const;
    /// What the text covers as it is drawn.
    Vec2 ShownSize() const;
    float ShownFontSize() const;
    /// Whether it leaves its rectangle even at the smallest size.
    bool Overflows() const;
    bool LacksGlyph() const;

private:
    /// The text as it fits one rectangle in one language.
    struct Fitting {
        ShapedText shaped;
        float em = 0;
        bool fits = true;
        bool isStale = true;
        Vec2 box{0};
        std::string language;
    };

    void Draw(Painter& painter) override;
    void DrawGlyphs(Painter& painter, const Fitting& fitting, float outline, const Color& tint) const;
    const Fitting& Fitted() const;
    void Fit(Fitting& fitting) const;
    void Shape(float em, float width, ShapedText& shaped) const;
    Vec2 Extent(const ShapedText& shaped, float em) const;

    std::string m_text;
    const Font* m_font = nullptr;
    float m_size = 32;
    float m_minSize = 16;
    /// In ems.
    float m_outline = 0;
    Color m_outlineColor = Color::Black();
    TextAlign m_align = TextAlign::center;
    TextVerticalAlign m_valign = TextVerticalAlign::middle;
    bool m_wrap = true;

    mutable Fitting m_fitting;
};
