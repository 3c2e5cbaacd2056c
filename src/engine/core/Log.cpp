/*
 * Passes each line on to as many as three places: standard error, a list of errors held in memory
 * until TakeErrors empties it, and a log file once SetFile has opened one. The logger and the list
 * are plain globals without a lock, and the sink is spdlog's single-threaded kind, so all calls
 * must come from one thread.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <memory>
#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace {

constexpr size_t kMaxFileBytes = 512 * 1024;
constexpr size_t kOlderFilesKept = 1;
constexpr size_t kMaxErrorsKept = 200;

std::unique_ptr<spdlog::logger> g_file;
std::vector<std::string> g_errors;

spdlog::level::level_enum FileLevel(Log::Level level) {
    if (level == Log::Level::Error) return spdlog::level::err;
    return level == Log::Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void Log::Write(Level level, const std::string& line) {
    if (level != Level::Info)
        std::fprintf(stderr, "%s: %s\n", level == Level::Error ? "error" : "warning", line.c_str());
    // Once 200 errors are waiting, later ones still reach standard error and the file but are not
    // kept here.
    if (level == Level::Error && g_errors.size() < kMaxErrorsKept) g_errors.push_back(line);
    if (g_file) g_file->log(FileLevel(level), line);
}

void Log::SetFile(const std::string& path) {
    // The old file is closed before the new one opens. If opening fails, g_file stays empty and
    // the warning below goes to standard error alone.
    g_file.reset();
    if (path.empty()) return;
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, kOlderFilesKept);
        g_file = std::make_unique<spdlog::logger>("carom", std::move(sink));
        // Info is the lowest level written, so each line is flushed at once and survives a crash.
        g_file->flush_on(spdlog::level::info);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

std::vector<std::string> Log::TakeErrors() {
    return std::exchange(g_errors, {});
}
