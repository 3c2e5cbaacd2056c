#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, read and written in one go.
namespace Files {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::string& path);

/// Replaces the file, making its folder if need be. Whatever happens, the file is either the old one or the new one.
[[nodiscard]] bool Replace(const std::string& path, std::string_view content);

/// `path` when nothing is there yet, else the first free one of `path-2`, `path-3`…
std::string UnusedPath(const std::string& path);

}  // namespace Files
