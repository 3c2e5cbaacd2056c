/*
 * Reads and replaces whole files and finds free names, reporting failure through return values
 * rather than exceptions of its own. A replacement is written in full to a draft beside the target
 * and then renamed over it, so the old content stays until the new is on disk. No state is kept
 * between calls.
 */
#include "engine/core/Files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool WriteThrough(const std::string& path, std::string_view content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    // An empty content skips fwrite, which would return 0 for it and look like a failure. fflush
    // must precede fsync, which only sees what has left the stdio buffer.
    const bool isWritten = (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) &&
                           std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // fclose stands first so that the file is closed even after a failed write.
    return std::fclose(file) == 0 && isWritten;
}

}  // namespace

std::optional<std::string> Files::Read(const std::string& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (!file || !fs::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

bool Files::Replace(const std::string& path, std::string_view content) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    // The draft shares the target's folder, hence normally its file system, which rename needs to
    // swap them in one step.
    if (WriteThrough(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    fs::remove(draft, error);
    return false;
}

std::string Files::UnusedPath(const std::string& path) {
    std::error_code error;
    std::string candidate = path;
    for (int number = 2; fs::exists(candidate, error); ++number) candidate = path + '-' + std::to_string(number);
    return candidate;
}
