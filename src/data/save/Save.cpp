#include "data/save/Save.h"

#include <memory>

#include <fmt/core.h>

#include "data/save/SaveLoad.h"
#include "engine/core/Log.h"
#include "services/gameservice/IGameService.h"
#include "util/Serialization.h"

namespace Save {
namespace {

using Util::Serialization::Dictionary;

constexpr char kCloudLibrary[] = "CaromCaper, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// Replaces a field with what has been read and checked for it.
using Change = std::function<void()>;

/// The lists that cloud loads replaced. A screen may hold a view from before one, whose record must stay harmless.
std::vector<std::shared_ptr<void>> g_replaced;

template <class T>
Change ReadChange(const Dictionary& payload, std::string_view key, T& field) {
    std::optional<T> value = payload.Get<T>(key);
    if (!value) return [] {};
    return [&field, other = std::make_shared<T>(Repaired(std::move(*value), key))] {
        std::swap(field, *other);
        g_replaced.push_back(other);
    };
}

/// Ties a field to its key in the cloud payload.
struct CloudSaveLoad {
    template <class T>
    CloudSaveLoad(T& field, std::string_view key)
        : addTo([&field, key](Dictionary& payload) { payload.Add(key, field); }),
          readFrom([&field, key](const Dictionary& payload) { return ReadChange(payload, key, field); }) {}

    std::function<void(Dictionary&)> addTo;
    std::function<Change(const Dictionary&)> readFrom;
};

enum class Kept { InCloudToo, OnDevice };

/// A holder's field and the places where it is kept.
struct Field {
    template <class T>
    Field(std::string_view holderName, T& field, std::string_view key, Kept kept = Kept::InCloudToo)
        : holder(holderName), device(SaveLoadObject(field, key)) {
        if (kept == Kept::InCloudToo) cloud.emplace(field, key);
    }

    std::string_view holder;
    SaveLoad device;
    std::optional<CloudSaveLoad> cloud;
};

const Field kFields[] = {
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

/// All that a payload would change, or nothing when any of it is bad. `source` names the bytes in the log.
std::optional<std::vector<Change>> ReadCloud(std::string_view datas, std::string_view source) {
    try {
        if (datas.size() > kMaxSaveFileBytes)
            throw ContentError(fmt::format("its {} bytes are more than any save could be", datas.size()));
        const std::optional<Dictionary> payload = Util::Serialization::GetDeserialize(datas);
        if (!payload) throw ContentError("it holds nothing");
        std::vector<Change> changes;
        for (const Field& field : kFields) {
            if (field.cloud) changes.push_back(field.cloud->readFrom(*payload));
        }
        return changes;
    } catch (const std::bad_alloc&) {
        Log::Error("{} cannot be read: there is not enough memory for it", source);
    } catch (const std::exception& error) {
        Log::Error("{} cannot be read: {}", source, error.what());
    }
    return std::nullopt;
}

}  // namespace

void LoadData() {
    g_replaced.clear();
    for (const Field& field : kFields) field.device.load();
}

void LoadData(std::string_view holder) {
    for (const Field& field : kFields) {
        if (field.holder == holder) field.device.load();
    }
}

void SaveData() {
    for (const Field& field : kFields) field.device.store();
    Prefs::Flush();
}

void SaveData(std::string_view holder) {
    for (const Field& field : kFields) {
        if (field.holder == holder) field.device.store();
    }
}

std::optional<std::string> RecordAsJson(std::string_view key) {
    for (const Field& field : kFields) {
        if (field.device.name == key) return field.device.toJson();
    }
    return std::nullopt;
}

std::string GetCloudSaveData() {
    Dictionary payload(kCloudLibrary);
    for (const Field& field : kFields) {
        if (field.cloud) field.cloud->addTo(payload);
    }
    return Util::Serialization::GetSerialize(std::move(payload));
}

bool CheckCloud(std::string_view datas, std::string_view source) {
    return ReadCloud(datas, source).has_value();
}

bool LoadCloud(std::string_view datas) {
    const std::optional<std::vector<Change>> changes = ReadCloud(datas, kCloudSave);
    if (!changes) return false;
    // Room for the lists that are let go, so that nothing can fail once the first record has been replaced.
    g_replaced.reserve(g_replaced.size() + changes->size());
    for (const Change& change : *changes) change();
    return true;
}

}  // namespace Save
