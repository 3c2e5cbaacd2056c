#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/save/SaveRecords.h"

/// The player's progress: read once at start-up, changed in memory, and written all together.
/// Each `GetSave…` gives the record with that key, which it appends to the list when it is new.
namespace Save {

/// A list whose records stay where they are while it grows, since the views point at them.
template <class Record>
using List = std::deque<Record>;

/// The record with the same `key` as `fresh`; `fresh` itself is appended when there is none.
template <class Record, class Key>
Record& GetOrAdd(List<Record>& list, Key key, Record fresh) {
    const auto found = std::ranges::find(list, std::invoke(key, fresh), key);
    return found != list.end() ? *found : list.emplace_back(std::move(fresh));
}

/// Reads every record from the preference store; the design tables come first. One that cannot be read is logged,
/// kept aside in the profile and started afresh.
void LoadData();
/// The same for one holder, such as "Pass".
void LoadData(std::string_view holder);

/// Writes every record and flushes the store. A failure is logged and leaves the last save whole.
void SaveData();
/// Puts one holder's records in the store, without a flush.
void SaveData(std::string_view holder);
/// What a save would now write under that preference key; nothing for a key that is not a record's.
std::optional<std::string> RecordAsJson(std::string_view key);

/// The bytes that carry the progress to another device: all but the settings and the local user data.
std::string GetCloudSaveData();
/// Whether LoadCloud would take these bytes. Changes nothing, and logs why not.
[[nodiscard]] bool CheckCloud(std::string_view datas);
/// Replaces the records that the payload holds, in memory only; the views must be rebuilt afterwards. A bad payload is
/// logged, changes nothing and gives false.
[[nodiscard]] bool LoadCloud(std::string_view datas);

namespace Achievement {
inline List<SaveAchievement> saveAchievements;
SaveAchievement& GetSaveAchievement(int index);
}  // namespace Achievement

namespace Ball {
inline List<SaveBall> saveBalls;
SaveBall& GetSaveBall(int index);
}  // namespace Ball

namespace CoinPig {
inline SaveCoinPig saveCoinPig;
}

namespace DailyBonus {
inline List<SaveDailyBonus> saveDailyBonus;
SaveDailyBonus& GetSaveDailyBonus(int index);
}  // namespace DailyBonus

namespace DailyFree {
inline SaveDailyFree saveDailyFree;
}

namespace Event {
inline List<SaveEvent> eventSave;
inline List<SaveEventReward> eventRewardSave;
SaveEvent& GetSaveEvent(int index);
SaveEventReward& GetSaveEventReward(int index);
}  // namespace Event

namespace Inapp {
inline List<SaveInapp> inappSaves;
SaveInapp& GetSaveInapp(std::string_view id);
}  // namespace Inapp

namespace Item {
inline List<SaveItem> itemSaves;
}

namespace Level {
inline List<SaveLevel> levels;
}

namespace Pass {
inline List<SavePass> savePassCoin;
inline List<SavePass> savePassCash;
SavePass& GetSavePassCoin(int index);
SavePass& GetSavePassCash(int index);
}  // namespace Pass

namespace Place {
inline List<SavePlace> savePlaces;
inline List<SavePlaceItem> savePlaceItems;
SavePlace& GetSavePlace(int index);
SavePlaceItem& GetSavePlaceItem(int place, int index);
}  // namespace Place

namespace PlayTime {
inline List<SavePlayTime> savePlayTimes;
SavePlayTime& GetSavePlayTime(int index);
}  // namespace PlayTime

namespace Setting {
// The device is not asked for its language before LoadData.
inline SaveSetting saveSetting{.language = LANGUAGE_TYPE::EN};
}  // namespace Setting

namespace Spy {
inline List<SaveSpy> saveSpies;
/// A new spy whose `openLevel` is 0 is owned from the start.
SaveSpy& GetSaveSpy(int index, int openLevel);
}  // namespace Spy

namespace UserData {
inline SaveUserData userSave;
inline SaveLocalUserData localUserData;
}  // namespace UserData

}  // namespace Save
