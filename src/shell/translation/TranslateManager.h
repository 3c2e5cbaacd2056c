#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "data/enums/LanguageType.h"
#include "shell/translation/Format.h"

class Font;
class Text;

/// Turns text keys into the texts of the current language, and gives labels that language's font.
class TranslateManager {
public:
    static TranslateManager& Instance();

    /// Loads the fonts and the table.
    void Init();
    void SetLanguageData(LANGUAGE_TYPE language);

    /// "No Key_…" for a key that has no row.
    std::string GetTranslateText(std::string_view key) const;

    /// Thai has a font of its own. A label gives it up only while the language is changing to the one after Thai.
    void ChangeFont(Text* text) const;
    /// On while the language-change event runs.
    void SetChangeFont(bool isEnable) { m_changeFont = isEnable; }

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    void LoadData();

    std::array<Texts, static_cast<size_t>(LANGUAGE_TYPE::MAX)> dicTotalLanguege;
    const Texts* dic_language = nullptr;
    LANGUAGE_TYPE m_current = LANGUAGE_TYPE::EN;
    const Font* m_defaultFont = nullptr;
    const Font* m_thaiFont = nullptr;
    bool m_changeFont = false;
};

/// The text of `key`, with its placeholders filled.
template <class... Arguments>
std::string Translate(std::string_view key, const Arguments&... arguments) {
    return Format(TranslateManager::Instance().GetTranslateText(key), arguments...);
}

/// Shows words that are already translated, in the language's font.
void SetWords(Text* label, std::string_view words);

/// Shows the text of `key`, with its placeholders filled, in the language's font.
template <class... Arguments>
void SetLabel(Text* label, std::string_view key, const Arguments&... arguments) {
    SetWords(label, Translate(key, arguments...));
}
