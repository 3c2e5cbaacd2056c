/*
 * Loads font resources and picks the families for a text. Default reads a path from one resource
 * and passes it to Load, so both draw on the same cache. The current language is one global string
 * that FamiliesFor consults on each call, so a change takes effect without reloading a font.
 */
#include "engine/text/Font.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"

namespace {

std::string g_language = "en";

template <class T, class Read>
std::unique_ptr<T> ReadResource(std::string_view path, Read read) {
    auto item = std::make_unique<T>();
    // The item is handed out only when the read succeeded; otherwise it is freed here and the
    // caller gets null.
    return Resources::ReadJson(path, [&](const Json& json) { read(json, *item); }) ? std::move(item) : nullptr;
}

}  // namespace

const Font* Font::Load(std::string_view path) {
    static Resources::Cache<Font> fonts;
    return fonts.Get(path, [](std::string_view file) {
        return ReadResource<Font>(file, [](const Json& json, Font& font) {
            json.at("families").get_to(font.m_families);
            ReadMember(json, "weight", font.m_weight);
            if (const Json* languages = MemberOf(json, "languages")) languages->get_to(font.m_familiesByLanguage);
        });
    });
}

const Font* Font::Default() {
    static Resources::Cache<std::string> names;
    const std::string* name = names.Get("DefaultFont", [](std::string_view file) {
        return ReadResource<std::string>(file, [](const Json& json, std::string& path) { ReadValue(json, path); });
    });
    return name ? Load(*name) : nullptr;
}

void Font::SetLanguage(std::string_view language) {
    g_language = language;
}

const std::string& Font::Language() {
    return g_language;
}

const std::string& Font::FamiliesFor(std::string_view text) const {
    const auto special = m_familiesByLanguage.find(g_language);
    if (special == m_familiesByLanguage.end()) return m_families;
    // One character beyond ASCII moves the whole text to the language's own families; "OK 42" and
    // an empty text keep the common ones.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
    return isAscii ? m_families : special->second;
}

void ReadValue(const Json& json, const Font*& font) {
    std::string path;
    ReadValue(json, path);
    font = Font::Load(path);
    if (!font) throw ContentError("there is no font " + path);
}
