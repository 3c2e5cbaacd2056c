#include "data/save/Save.h"

#include <memory>

#include <fmt/core.h>

#include "data/save/SaveLoad.h"
#include "data/save/SaveRepair.h"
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

/// The keys whose values had to be mended, to be told once they are adopted.
using Mended = std::vector<std::string_view>;

template <class T>
Change ReadChange(const Dictionary& payload, std::string_view key, T& field, Mended& mended) {
    std::optional<T> value = payload.Get<T>(key);
    if (!value) return [] {};
    if (Repair(*value)) mended.push_back(key);
    return [&field, other = std::make_shared<T>(std::move(*value))] {
        std::swap(field, *other);
        g_replaced.push_back(other);
    };
}

/// Ties a field to its key in the cloud payload.
struct CloudSaveLoad {
    template <class T>
    CloudSaveLoad(T& field, std::string_view key)
        : addTo([&field, key](Dictionary& payload) { payload.Add(key, field); }),
          readFrom([&field, key](const Dictionary& payload, Mended& mended) {
              return ReadChange(payload, key, field, mended);
          }) {}

    std::function<void(Dictionary&)> addTo;
    std::function<Change(const Dictionary&, Mended&)> readFrom;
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

/// All that a payload would change, read whole and checked.
struct CloudRead {
    std::vector<Change> changes;
    Mended mended;
};

/// Nothing when any of the payload is bad, or there is no memory to read it; the log then names the file and why.
std::optional<CloudRead> ReadCloud(std::string_view datas) {
    try {
        if (datas.size() > kMaxSaveFileBytes)
            throw ContentError(fmt::format("its {} bytes are more than any save could be", datas.size()));
        const std::optional<Dictionary> payload = Util::Serialization::GetDeserialize(datas);
        if (!payload) throw ContentError("it holds nothing");
        CloudRead read;
        for (const Field& field : kFields) {
            if (field.cloud) read.changes.push_back(field.cloud->readFrom(*payload, read.mended));
        }
        // Room for the lists that are let go, so that nothing can fail once the first record has been replaced.
        g_replaced.reserve(g_replaced.size() + read.changes.size());
        return read;
    } catch (const std::bad_alloc&) {
        Log::Error("The cloud save {} cannot be read: there is not enough memory for it", kSaveFileName);
    } catch (const std::exception& error) {
        Log::Error("The cloud save {} cannot be read: {}", kSaveFileName, error.what());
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

bool CheckCloud(std::string_view datas) {
    return ReadCloud(datas).has_value();
}

bool LoadCloud(std::string_view datas) {
    const std::optional<CloudRead> read = ReadCloud(datas);
    if (!read) return false;
    for (const Change& change : read->changes) change();
    for (const std::string_view key : read->mended)
        Log::Warning("The cloud save's \"{}\" held values out of range, which have been mended", key);
    return true;
}

}  // namespace Save
