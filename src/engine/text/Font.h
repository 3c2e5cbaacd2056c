#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

/// A font resource: the installed families to take glyphs from, best first, and their weight.
class Font {
public:
    /// Nothing, and a line in the log, when there is no such resource.
    static const Font* Load(std::string_view path);
    /// The font of a text that names none: the resource "DefaultFont" says which.
    static const Font* Default();

    /// The language that texts are in, such as "zh-cn". It chooses between glyph forms and ways to break lines.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();

    /// Separated by commas. Plain ASCII looks the same in every language.
    const std::string& FamiliesFor(std::string_view text) const;
    int Weight() const { return m_weight; }

private:
    std::string m_families;
    std::map<std::string, std::string> m_familiesByLanguage;
    int m_weight = 400;
};

void ReadValue(const Json& json, const Font*& font);
