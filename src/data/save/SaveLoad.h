#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "data/save/SaveRepair.h"
#include "engine/platform/Prefs.h"
#include "util/JsonHelper.h"

namespace Save {

/// Ties a field to its key in the preference store. The field and the key's text must outlive it.
struct SaveLoad {
    std::string_view name;
    std::function<void()> load;
    /// Does not flush.
    std::function<void()> store;
    std::function<std::string()> toJson;
};

/// Moves the text of a record that cannot be read out of the way of the next save, and logs where it went.
void KeepAside(std::string_view name, const std::string& text, std::string_view reason);

/// What is stored under that key; a new T when there is nothing, or nothing that can be read.
template <class T>
T LoadObject(std::string_view name) {
    const std::string text = Prefs::GetString(name);
    if (text.empty()) return {};
    try {
        return Repaired(Util::JsonHelper::DeserializeObject<T>(text), name);
    } catch (const ContentError& error) {
        KeepAside(name, text, error.what());
        return {};
    }
}

/// For a record or a list of records, stored as JSON.
template <class T>
SaveLoad SaveLoadObject(T& field, std::string_view name) {
    const auto toJson = [&field] { return Util::JsonHelper::SerializeObject(field); };
    return {.name = name,
            .load = [&field, name] { field = LoadObject<T>(name); },
            .store = [toJson, name] { Prefs::SetString(name, toJson()); },
            .toJson = toJson};
}

/// For a flag, stored as 1 or 0.
SaveLoad SaveLoadBool(bool& field, std::string_view name, bool defaultValue);

}  // namespace Save
