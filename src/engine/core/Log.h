#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

/// The game's log. Warnings and errors go to standard error; everything goes to the log file.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Also writes to this file, which is capped in size; an empty path stops that.
void SetFile(const std::string& path);

/// The errors logged since the last call, or the first few of them when there were very many.
std::vector<std::string> TakeErrors();

}  // namespace Log
