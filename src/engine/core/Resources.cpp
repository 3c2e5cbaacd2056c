/*
 * Finds resources by trying each folder in turn, and loads them as text or parsed JSON. ReadJson
 * builds on LoadText, which builds on Find, so the same folder order governs them all. The folder
 * list and its generation number are shared globals; SetFolders must come first, as nothing is
 * found while the list is empty.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {
std::vector<std::string> g_folders;
int g_generation = 0;
}  // namespace

void Resources::SetFolders(std::vector<std::string> folders) {
    g_folders = std::move(folders);
    // A Cache compares this number at its next Get and drops its items if it has changed, so
    // pointers it gave out earlier are dead from then on.
    ++g_generation;
}

int Resources::Generation() {
    return g_generation;
}

std::optional<std::string> Resources::Find(std::string_view path, std::string_view extension) {
    // Tables name other resources, and none of those may lie outside the folders.
    if (path.find("..") != std::string_view::npos) return std::nullopt;
    // The first folder that has the file wins, so an earlier folder overrides a later one.
    for (const std::string& folder : g_folders) {
        std::string file = fmt::format("{}/{}{}", folder, path, extension);
        std::error_code error;
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges a resource that several folders contain into one entry.
    std::set<std::string> paths;
    for (const std::string& root : g_folders) {
        std::error_code error;
        // A root without this folder sets `error` and yields an empty iteration, so it is simply
        // passed over.
        for (const fs::path& file : fs::directory_iterator(fs::path(root) / folder, error)) {
            const bool isHidden = file.filename().string().starts_with('.');
            if (file.extension() == extension && !isHidden) paths.insert((folder / file.stem()).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The extension is the outer choice: a .json in the last folder is taken before a .txt in the
    // first.
    for (const std::string_view extension : {".json", ".txt"}) {
        if (const auto file = Find(path, extension)) return Files::Read(*file);
    }
    return std::nullopt;
}

bool Resources::ReadJson(std::string_view path, const std::function<void(const Json&)>& read) {
    const std::optional<std::string> text = LoadText(path);
    if (!text) {
        Log::Error("No Resources = {}", path);
        return false;
    }
    try {
        read(Json::parse(*text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
        return true;
    } catch (const Json::exception& error) {
        Log::Error("{}: {}", path, error.what());
    } catch (const ContentError& error) {
        Log::Error("{}: {}", path, error.what());
    }
    return false;
}
