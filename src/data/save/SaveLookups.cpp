/*
 * Finds a save record by its key, or appends a fresh one, and hands out a reference into the list,
 * so that changes made through it are what the next save writes.
 */
#include <utility>

#include "data/save/Save.h"

namespace Save {
namespace {

template <class Record>
Record& ByIndex(List<Record>& list, int index) {
    // Works for records with an `index` member; the other fields of a new record keep their
    // defaults.
    return GetOrAdd(list, &Record::index, {.index = index});
}

}  // namespace

SaveAchievement& Achievement::GetSaveAchievement(int index) {
    return ByIndex(saveAchievements, index);
}

SaveBall& Ball::GetSaveBall(int index) {
    return ByIndex(saveBalls, index);
}

SaveDailyBonus& DailyBonus::GetSaveDailyBonus(int index) {
    return ByIndex(saveDailyBonus, index);
}

SaveEvent& Event::GetSaveEvent(int index) {
    return ByIndex(eventSave, index);
}

SaveEventReward& Event::GetSaveEventReward(int index) {
    return ByIndex(eventRewardSave, index);
}

SaveInapp& Inapp::GetSaveInapp(std::string_view id) {
    // The id is copied into a string of its own, so a new record does not depend on the caller's
    // text.
    return GetOrAdd(inappSaves, &SaveInapp::id, {.id = std::string(id)});
}

SavePass& Pass::GetSavePassCoin(int index) {
    return ByIndex(savePassCoin, index);
}

SavePass& Pass::GetSavePassCash(int index) {
    return ByIndex(savePassCash, index);
}

SavePlace& Place::GetSavePlace(int index) {
    return ByIndex(savePlaces, index);
}

SavePlaceItem& Place::GetSavePlaceItem(int place, int index) {
    // Both numbers must match: item 2 of place 1 and item 2 of place 2 are separate records.
    const auto key = [](const SavePlaceItem& item) { return std::pair(item.place, item.index); };
    return GetOrAdd(savePlaceItems, key, {.place = place, .index = index});
}

SavePlayTime& PlayTime::GetSavePlayTime(int index) {
    return ByIndex(savePlayTimes, index);
}

SaveSpy& Spy::GetSaveSpy(int index, int openLevel) {
    // Used only when the spy has no record yet; an existing one keeps its state, whatever
    // `openLevel` is passed.
    const REWARD_STATE state = openLevel == 0 ? REWARD_STATE::COMPLETE : REWARD_STATE::WAIT;
    return GetOrAdd(saveSpies, &SaveSpy::index, {.index = index, .state = state});
}

}  // namespace Save
