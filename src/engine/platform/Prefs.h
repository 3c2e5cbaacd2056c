#pragma once

#include <string>
#include <string_view>

/// The preference store: numbers and texts by key, kept in the profile's prefs.sqlite and opened on first use.
/// Changes stay in memory until they are flushed. A damaged file is logged and set aside, and the store starts empty.
namespace Prefs {

bool HasKey(std::string_view key);

/// `fallback` when the key is absent or holds the other kind of value.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);

/// Writes all changes or none. A failure is logged, and the next flush tries again.
bool Flush();

/// Flushes and forgets everything. The engine does this when it goes down.
void Close();

}  // namespace Prefs
