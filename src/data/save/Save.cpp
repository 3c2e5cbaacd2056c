#include "data/save/Save.h"

#include <memory>

#include "data/save/SaveRepair.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "util/JsonHelper.h"
#include "util/Serialization.h"

namespace Save {
namespace {

using Util::Serialization::Dictionary;

constexpr char kCloudLibrary[] = "CaromCaper, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Replaces a field with what has been read and checked for it.
using Change = std::function<void()>;

/// The lists that cloud loads replaced. A screen may hold a view from before one, whose record must stay harmless.
std::vector<std::shared_ptr<void>> g_replaced;

void KeepAside(std::string_view key, const std::string& text, std::string_view reason) {
    std::string place = Files::UnusedPath(fmt::format("{}/unreadable/{}.json", Application::ProfileFolder(), key));
    if (!Files::Replace(place, text)) {
        // Here it is written by the very flush that would otherwise lose it.
        place = fmt::format("{}.unreadable", key);
        Prefs::SetString(place, text);
    }
    Prefs::SetString(key, "");
    Log::Error("The saved \"{}\" cannot be read and starts afresh; it is kept as {} ({})", key, place, reason);
}

template <class T>
T Repaired(T value, std::string_view key) {
    if (Repair(value)) Log::Warning("The saved \"{}\" held values out of range, which are back at their defaults", key);
    return value;
}

template <class T>
T LoadObject(std::string_view key) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return {};
    try {
        return Repaired(Util::JsonHelper::DeserializeObject<T>(text), key);
    } catch (const ContentError& error) {
        KeepAside(key, text, error.what());
        return {};
    }
}

template <class T>
Change ReadChange(const Dictionary& payload, std::string_view key, T& field) {
    std::optional<T> value = payload.Get<T>(key);
    if (!value) return [] {};
    return [&field, other = std::make_shared<T>(Repaired(std::move(*value), key))] {
        std::swap(field, *other);
        g_replaced.push_back(other);
    };
}

enum class Kept { InCloudToo, OnDevice };

/// Ties a holder's field to its key in the preference store and in the cloud payload.
struct SaveLoad {
    template <class T>
    SaveLoad(std::string_view holderName, T& field, std::string_view key, Kept kept = Kept::InCloudToo)
        : holder(holderName),
          prefKey(key),
          isInCloud(kept == Kept::InCloudToo),
          load([&field, key] { field = LoadObject<T>(key); }),
          toJson([&field] { return Util::JsonHelper::SerializeObject(field); }),
          addTo([&field, key](Dictionary& payload) { payload.Add(key, field); }),
          readFrom([&field, key](const Dictionary& payload) { return ReadChange(payload, key, field); }) {}

    void Store() const { Prefs::SetString(prefKey, toJson()); }

    std::string_view holder;
    std::string_view prefKey;
    bool isInCloud;
    std::function<void()> load;
    std::function<std::string()> toJson;
    std::function<void(Dictionary&)> addTo;
    std::function<Change(const Dictionary&)> readFrom;
};

const SaveLoad kFields[] = {
    {"Achievement", Achievement::saveAchievements, "achievement"},
    {"Ball", Ball::saveBalls, "ball"},
    {"CoinPig", CoinPig::saveCoinPig, "coinPig"},
    {"DailyBonus", DailyBonus::saveDailyBonus, "dailyBonus"},
    {"DailyFree", DailyFree::saveDailyFree, "dailyFree"},
    {"Event", Event::eventSave, "event"},
    {"Event", Event::eventRewardSave, "eventReward"},
    {"Inapp", Inapp::inappSaves, "inapp"},
    {"Item", Item::itemSaves, "item"},
    {"Level", Level::levels, "level"},
    {"Pass", Pass::savePassCoin, "passCoin"},
    {"Pass", Pass::savePassCash, "passCash"},
    {"Place", Place::savePlaces, "place"},
    {"Place", Place::savePlaceItems, "placeItem"},
    {"PlayTime", PlayTime::savePlayTimes, "playTime"},
    {"Setting", Setting::saveSetting, "setting", Kept::OnDevice},
    {"Spy", Spy::saveSpies, "spy"},
    {"UserData", UserData::userSave, "userData"},
    {"UserData", UserData::localUserData, "localUserData", Kept::OnDevice},
};

/// All that a payload would change, or nothing when any of it is bad.
std::optional<std::vector<Change>> ReadCloud(std::string_view datas) {
    try {
        const std::optional<Dictionary> payload = Util::Serialization::GetDeserialize(datas);
        if (!payload) throw ContentError("it holds nothing");
        std::vector<Change> changes;
        for (const SaveLoad& field : kFields) {
            if (field.isInCloud) changes.push_back(field.readFrom(*payload));
        }
        return changes;
    } catch (const ContentError& error) {
        Log::Error("The cloud save cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void LoadData() {
    g_replaced.clear();
    for (const SaveLoad& field : kFields) field.load();
}

void LoadData(std::string_view holder) {
    for (const SaveLoad& field : kFields) {
        if (field.holder == holder) field.load();
    }
}

void SaveData() {
    for (const SaveLoad& field : kFields) field.Store();
    Prefs::Flush();
}

void SaveData(std::string_view holder) {
    for (const SaveLoad& field : kFields) {
        if (field.holder == holder) field.Store();
    }
}

std::optional<std::string> RecordAsJson(std::string_view key) {
    const auto found = std::ranges::find(kFields, key, &SaveLoad::prefKey);
    return found == std::end(kFields) ? std::nullopt : std::optional(found->toJson());
}

std::string GetCloudSaveData() {
    Dictionary payload(kCloudLibrary);
    for (const SaveLoad& field : kFields) {
        if (field.isInCloud) field.addTo(payload);
    }
    return Util::Serialization::GetSerialize(std::move(payload));
}

bool CheckCloud(std::string_view datas) {
    return ReadCloud(datas).has_value();
}

bool LoadCloud(std::string_view datas) {
    const std::optional<std::vector<Change>> changes = ReadCloud(datas);
    if (!changes) return false;
    for (const Change& change : *changes) change();
    return true;
}

}  // namespace Save
