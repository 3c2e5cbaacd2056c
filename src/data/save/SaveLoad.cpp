/*
 * Moves unreadable records aside and binds flags to the preference store.
 */
#include "data/save/SaveLoad.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace Save {

void KeepAside(std::string_view name, const std::string& text, std::string_view reason) {
    std::string place = Files::UnusedPath(fmt::format("{}/unreadable/{}.json", Application::ProfileFolder(), name));
    if (!Files::Replace(place, text)) {
        // Here it is written by the very flush that would otherwise lose it.
        place = fmt::format("{}.unreadable", name);
        Prefs::SetString(place, text);
    }
    // Emptied once the text has been written elsewhere; LoadObject then starts a new record
    // instead of failing on the same text at the next load.
    Prefs::SetString(name, "");
    Log::Error("The saved \"{}\" cannot be read and starts afresh; it is kept as {} ({})", name, place, reason);
}

SaveLoad SaveLoadBool(bool& field, std::string_view name, bool defaultValue) {
    // The functions hold the field by reference, so a store writes its value at that moment. When
    // loading, any number but 0 reads as true.
    return {.name = name,
            .load = [&field, name, defaultValue] { field = Prefs::GetInt(name, defaultValue) != 0; },
            .store = [&field, name] { Prefs::SetInt(name, field); },
            .toJson = [&field] { return Util::JsonHelper::SerializeObject(field); }};
}

}  // namespace Save
