#pragma once

#include <string>
#include <string_view>

class DateTime;

/// What the game asks of the device around it: its locale, its clipboard and its browser.
namespace Device {

enum class Platform { Desktop, Android, iOS };

#if defined(__ANDROID__)
inline constexpr Platform kPlatform = Platform::Android;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
inline constexpr Platform kPlatform = Platform::iOS;
#else
inline constexpr Platform kPlatform = Platform::Desktop;
#endif

/// Such as "Android", "iOS" or "Linux".
std::string_view PlatformName();

/// Such as "en" and "US". The country is empty when the device names none.
struct Locale {
    std::string language;
    std::string country;
};

/// `Application::LocaleOverride`, else the user's first choice, else English.
Locale GetLocale();
/// The shortest text for the number, with the decimal mark of the locale's language.
std::string FormatNumber(double number);
/// The local date and time in figures, the way the locale writes them.
std::string FormatDateTime(DateTime moment);

void CopyToClipboard(const std::string& text);
/// Opens a web or store address. Anything else is refused, with an error in the log.
bool OpenUrl(const std::string& url);

/// Without a window, as in tests and scripted plays, the two requests above are only noted.
void SetHasWindow(bool hasWindow);
const std::string& LastCopiedText();
const std::string& LastOpenedUrl();
void ForgetRequests();

}  // namespace Device
