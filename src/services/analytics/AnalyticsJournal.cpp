/*
 * Appends one JSON object per event to a file that is opened anew for each write. The size is
 * checked before the append, so a file can pass kMaxBytes by its last line.
 */
#include "services/analytics/AnalyticsJournal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace fs = std::filesystem;

AnalyticsJournal::AnalyticsJournal(const std::string& name)
    : m_stem(Application::ProfileFolder() + "/analytics/" + name) {}

void AnalyticsJournal::Write(const std::string& event) {
    Write(event, Json());
}

void AnalyticsJournal::Write(const std::string& event, const Json& parameters) {
    const std::string path = m_stem + ".jsonl";
    if (event.empty()) return Log::Warning("{}: an event without a name was rejected", path);

    Json line = {{"time", Calendar::Now().ToIso8601()}, {"event", event}};
    if (!parameters.empty()) line["parameters"] = parameters;

    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // For a missing file, file_size returns the largest value and sets the error, so the second
    // test prevents a pointless rename.
    if (fs::file_size(path, error) >= kMaxBytes && !error) fs::rename(path, m_stem + ".old.jsonl", error);

    std::ofstream file(path, std::ios::app);
    // Invalid UTF-8 is replaced, because dump would throw on it by default.
    file << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (!file && !std::exchange(m_hasWarned, true)) Log::Warning("Cannot write {}", path);
}
