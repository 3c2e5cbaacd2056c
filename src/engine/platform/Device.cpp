/*
 * Answers the game's questions about the device and passes its requests on through SDL. Numbers
 * and dates both start from `GetLocale`, whose language and country then select a decimal mark or
 * a date pattern from the tables here. Copied texts and accepted addresses are noted before the
 * window is considered, so they can be read back whether or not SDL was called.
 */
#include "engine/platform/Device.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include <SDL.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace {

constexpr std::string_view kOpenableSchemes[] = {"https://", "http://", "market://", "itms-apps://"};
constexpr std::string_view kDecimalCommaLanguages[] = {"bg", "cs", "da", "de", "el", "es", "fi", "fr",
                                                       "hr", "hu", "id", "it", "nb", "nl", "pl", "pt",
                                                       "ro", "ru", "sv", "tr", "uk", "vi"};

/// How the people of some languages write a date and a time, as a `strftime` pattern.
struct DateStyle {
    std::string_view languages;
    const char* pattern;
};

// The C library cannot be asked: it knows only the locales that happen to be installed.
constexpr DateStyle kDateStyles[] = {
    {"ar el en es fr hi id it ms pt th vi", "%d/%m/%Y %H:%M:%S"},
    {"bg cs da de fi hr nb pl ro ru tr uk", "%d.%m.%Y %H:%M:%S"},
    {"nl", "%d-%m-%Y %H:%M:%S"},
    {"ja zh", "%Y/%m/%d %H:%M:%S"},
    {"hu ko", "%Y. %m. %d. %H:%M:%S"},
};
constexpr const char* kUnitedStatesDate = "%m/%d/%Y %I:%M:%S %p";
constexpr const char* kInternationalDate = "%Y-%m-%d %H:%M:%S";

bool g_hasWindow = false;
std::string g_lastCopiedText;
std::string g_lastOpenedUrl;

// Reads "ko", "ko_KR", "ko-KR" or "ko_KR.UTF-8".
Device::Locale ParseLocale(std::string_view name) {
    // Drops an encoding or modifier first, so "ko_KR.UTF-8" becomes "ko_KR".
    name = name.substr(0, name.find_first_of(".@"));
    const size_t split = name.find_first_of("_-");
    if (split == std::string_view::npos) return {std::string(name), ""};
    // The country follows the last separator, which skips a script in between: "zh-Hant-TW" gives
    // "zh" and "TW".
    return {std::string(name.substr(0, split)), std::string(name.substr(name.find_last_of("_-") + 1))};
}

const char* DatePatternOf(const Device::Locale& locale) {
    // The country goes before the language, so "es_US" gets the American form and not the Spanish
    // one.
    if (locale.country == "US") return kUnitedStatesDate;
    for (const DateStyle& style : kDateStyles) {
        // The lists are searched as plain text. An empty language would be found at the start of
        // the first one, hence the check of the length.
        if (locale.language.size() == 2 && style.languages.find(locale.language) != std::string_view::npos)
            return style.pattern;
    }
    return kInternationalDate;
}

bool IsOpenable(std::string_view url) {
    const auto isSchemeOfUrl = [&](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    // The letter is unsigned so that UTF-8 bytes above 127 do not turn negative and count as
    // control characters.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' '; };
    return std::ranges::any_of(kOpenableSchemes, isSchemeOfUrl) && std::ranges::none_of(url, isBlankOrControl);
}

}  // namespace

std::string_view Device::PlatformName() {
    return SDL_GetPlatform();
}

Device::Locale Device::GetLocale() {
    if (!Application::LocaleOverride().empty()) return ParseLocale(Application::LocaleOverride());
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry that has no language, so this also covers an empty list.
    if (!preferred || !preferred->language) return {"en", ""};
    return {preferred->language, preferred->country ? preferred->country : ""};
}

std::string Device::FormatNumber(double number) {
    // The shortest digits that read back the same, never in exponent form: 0.00005 and not 5e-05.
    char digits[400];
    // The largest double has 309 digits before the mark and the tiniest need about 324 after it,
    // so the buffer holds either.
    const std::to_chars_result written =
        std::to_chars(std::begin(digits), std::end(digits), number, std::chars_format::fixed);
    std::string text(digits, written.ec == std::errc() ? written.ptr : digits);
    // Only the mark changes, and no thousands are grouped: 1234.5 becomes "1234,5" in German.
    if (std::ranges::count(kDecimalCommaLanguages, GetLocale().language) > 0) std::ranges::replace(text, '.', ',');
    return text;
}

std::string Device::FormatDateTime(DateTime moment) {
    return moment.Format(DatePatternOf(GetLocale()));
}

void Device::CopyToClipboard(const std::string& text) {
    g_lastCopiedText = text;
    if (g_hasWindow && SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy: {}", SDL_GetError());
}

bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Error("Not a web or store address: \"{}\"", url);
        return false;
    }
    g_lastOpenedUrl = url;
    // Without a window an acceptable address counts as opened.
    if (!g_hasWindow || SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

void Device::SetHasWindow(bool hasWindow) {
    g_hasWindow = hasWindow;
}

const std::string& Device::LastCopiedText() {
    return g_lastCopiedText;
}

const std::string& Device::LastOpenedUrl() {
    return g_lastOpenedUrl;
}

void Device::ForgetRequests() {
    g_lastCopiedText.clear();
    g_lastOpenedUrl.clear();
}
