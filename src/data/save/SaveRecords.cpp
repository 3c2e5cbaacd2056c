/*
 * Matches the native language code against LANGUAGE_TYPE's names; MAX, though a name, counts as no
 * match.
 */
#include "data/save/SaveRecords.h"

#include "services/native/NativeManager.h"
#include "util/Reflection.h"

LANGUAGE_TYPE SaveSetting::DefaultLanguage() {
    const auto named = Util::Reflection::EnumNamed<LANGUAGE_TYPE>(NativeManager::GetLanguageCode());
    return named && named != LANGUAGE_TYPE::MAX ? *named : LANGUAGE_TYPE::EN;
}
