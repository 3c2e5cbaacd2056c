/*
 * Holds one map of texts for each language and points at the current one. Init loads fonts and
 * fills the maps, SetLanguageData picks a map, and look-ups read it; before a language is set,
 * each key gives the "No Key_" text. The order of kLanguages ties the enum, the maps and the
 * table's columns together.
 */
#include "shell/translation/TranslateManager.h"

#include <boost/describe/class.hpp>

#include "engine/scene/Singleton.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "util/JsonHelper.h"

namespace {

/// One row of the translation table. Its columns are named like the languages.
struct TableLanguageData {
    std::string Item, KO, EN, TC, SC, JA, DE, ES, FR, RU, ID, AR, MS, TH, PT, TR, IT;
};
BOOST_DESCRIBE_STRUCT(TableLanguageData, (), (Item, KO, EN, TC, SC, JA, DE, ES, FR, RU, ID, AR, MS, TH, PT, TR, IT))

struct Language {
    std::string TableLanguageData::*column;
    /// What the typesetter calls it.
    std::string_view tag;
};

using Row = TableLanguageData;

// In the order of LANGUAGE_TYPE.
constexpr Language kLanguages[] = {{&Row::EN, "en"},    {&Row::KO, "ko"},    {&Row::JA, "ja"}, {&Row::FR, "fr"},
                                   {&Row::RU, "ru"},    {&Row::PT, "pt-br"}, {&Row::DE, "de"}, {&Row::ES, "es"},
                                   {&Row::TH, "th"},    {&Row::IT, "it"},    {&Row::ID, "id"}, {&Row::SC, "zh-cn"},
                                   {&Row::TC, "zh-tw"}, {&Row::AR, "ar"},    {&Row::MS, "ms"}, {&Row::TR, "tr"}};
// This catches a missing language, not two in the wrong order.
static_assert(std::size(kLanguages) == static_cast<size_t>(LANGUAGE_TYPE::MAX));

}  // namespace

TranslateManager& TranslateManager::Instance() {
    return Singleton<TranslateManager>();
}

void TranslateManager::Init() {
    m_changeFont = false;
    m_defaultFont = Font::Load("Fonts/GodoB");
    m_thaiFont = Font::Load("Fonts/Pridi-Regular");
    LoadData();
}

void TranslateManager::LoadData() {
    // Emptied before loading, so a failed load leaves no old texts. The maps stay in place, which
    // keeps dic_language valid.
    dicTotalLanguege = {};
    auto rows = Util::JsonHelper::LoadResource<std::vector<TableLanguageData>>("Table/translate");
    if (!rows) return;
    for (TableLanguageData& row : *rows) {
        for (size_t i = 0; i < dicTotalLanguege.size(); ++i) {
            // The key is copied, since each pass of the loop needs it, while the text is moved out
            // of its column. When two rows share an Item, the later one wins.
            dicTotalLanguege[i][row.Item] = std::move(row.*kLanguages[i].column);
        }
    }
}

void TranslateManager::SetLanguageData(LANGUAGE_TYPE language) {
    const size_t index = static_cast<size_t>(language);
    // Throws for a value outside the table, before anything has changed.
    dic_language = &dicTotalLanguege.at(index);
    m_current = language;
    Font::SetLanguage(kLanguages[index].tag);
}

std::string TranslateManager::GetTranslateText(std::string_view key) const {
    if (dic_language && !key.empty()) {
        if (const auto found = dic_language->find(key); found != dic_language->end()) return found->second;
    }
    return Format("No Key_{0}", key);
}

void TranslateManager::ChangeFont(Text* text) const {
    // In the other languages a label keeps the font it has.
    if (m_changeFont && m_current == LANGUAGE_TYPE::IT) text->SetFont(m_defaultFont);
    if (m_current == LANGUAGE_TYPE::TH) text->SetFont(m_thaiFont);
}

void SetWords(Text* label, std::string_view words) {
    label->SetText(words);
    TranslateManager::Instance().ChangeFont(label);
}
