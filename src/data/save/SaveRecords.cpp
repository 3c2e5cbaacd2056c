#include "data/save/SaveRecords.h"

#include <cctype>

#include "engine/platform/Application.h"
#include "util/Reflection.h"

LANGUAGE_TYPE SaveSetting::DefaultLanguage() {
    std::string code = Application::LocaleOverride().substr(0, 2);
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    const LANGUAGE_TYPE named = Util::Reflection::EnumNamed<LANGUAGE_TYPE>(code).value_or(LANGUAGE_TYPE::MAX);
    return named == LANGUAGE_TYPE::MAX ? LANGUAGE_TYPE::EN : named;
}
