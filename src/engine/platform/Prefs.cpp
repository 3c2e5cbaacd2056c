/*
 * Keeps a copy of the whole preference file in memory. The first access of any kind reads the file
 * into the store, and lookups are answered from that copy. A set goes into the copy and also into
 * a separate map of changes, and only that map is handed to the file on a flush.
 */
#include "engine/platform/Prefs.h"

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/PrefsFile.h"

namespace {

/// The open store: every value, and those among them that the file does not have yet.
struct Store {
    PrefsFile file{Application::ProfileFolder() + "/prefs.sqlite"};
    PrefsFile::Values values = file.Read();
    PrefsFile::Values changes;
};

std::optional<Store> g_store;

Store& OpenStore() {
    return g_store ? *g_store : g_store.emplace();
}

template <class T>
const T* Find(std::string_view key) {
    const PrefsFile::Values& values = OpenStore().values;
    const auto found = values.find(key);
    // A value of the other kind gives null, just as an absent key does, so the getters use their
    // fallback for both.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // Finding the old value also opens the store, which the direct uses of g_store below rely on.
    // An equal value records no change.
    if (const T* known = Find<T>(key); known && *known == value) return;
    g_store->changes[std::string(key)] = value;
    g_store->values[std::string(key)] = std::move(value);
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    return OpenStore().values.contains(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

bool Prefs::Flush() {
    if (!g_store || g_store->changes.empty()) return true;
    if (!g_store->file.Write(g_store->changes)) return false;
    g_store->changes.clear();
    return true;
}

void Prefs::Close() {
    Flush();
    g_store.reset();
}
