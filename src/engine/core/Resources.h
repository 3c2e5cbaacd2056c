#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Json.h"

/// The baked files that the game loads by path. A path has no extension: "Table/ball", "block/brick_1_1".
namespace Resources {

/// The folders to look in, first to last. Whatever was loaded from the previous ones is forgotten.
void SetFolders(std::vector<std::string> folders);

/// Where the resource's file is, or nothing.
std::optional<std::string> Find(std::string_view path, std::string_view extension);

/// The paths of all resources with this extension directly in `folder` ("" is the top), sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// The content of a .json or .txt resource, or nothing. The caller says what its absence means.
std::optional<std::string> LoadText(std::string_view path);

/// Parses a .json resource, comments allowed, and hands it to `read`. Gives false after logging the path and the
/// reason when the file is missing or malformed, or `read` throws a ContentError.
bool ReadJson(std::string_view path, const std::function<void(const Json&)>& read);

/// Counts the calls of SetFolders.
int Generation();

/// Resources of one kind, each loaded on first use and then kept; so is a failure, which is thus logged once.
template <class T>
class Cache {
public:
    /// `load(path)` gives a `std::unique_ptr<T>`, empty on failure.
    template <class Load>
    T* Get(std::string_view path, Load load) {
        if (std::exchange(m_generation, Generation()) != Generation()) m_items.clear();
        if (const auto found = m_items.find(path); found != m_items.end()) return found->second.get();
        std::unique_ptr<T> item = load(path);
        return m_items.try_emplace(std::string(path), std::move(item)).first->second.get();
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::unique_ptr<T>, Hash, std::equal_to<>> m_items;
    int m_generation = 0;
};

}  // namespace Resources
