/*
 * Joins each level with its saved record, opens the next level to play and answers how far the
 * player has come. The look-ups go by the order of the level table, so "first", "last" and
 * "highest" hold only while its rows ascend.
 */
#include "data/views/LevelData.h"

#include <algorithm>

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

SaveLevel& GetSaveLevel(int level) {
    return Save::GetOrAdd(Save::Level::levels, &SaveLevel::level, {.level = level});
}

LevelData DataLoadLevel(const TableLevel& row) {
    return {.level = row.level,
            .mission = row.mission,
            .coin = row.coin,
            .cash = row.cash,
            .saveData = &GetSaveLevel(row.level)};
}

// Writes to the saved record and stops at the first level that is not COMPLETE. With 1 and 2
// COMPLETE, 3 becomes OPEN and 4 keeps its state; with all COMPLETE nothing changes.
void CheckOpenLevel() {
    for (const LevelData& level : Data::Level::levelDatas) {
        if (level.saveData->state == LOCK_STATE::COMPLETE) continue;
        level.saveData->state = LOCK_STATE::OPEN;
        return;
    }
}

ClearRewardData DataLoadClearReward(const TableClearReward& row) {
    return {.index = row.index, .type = row.reward_type, .itemIndex = row.reward_item, .count = row.reward_count};
}

}  // namespace

void Data::Level::LoadData() {
    DataLoad(levelDatas, Table::Level::tableLevels, DataLoadLevel);
    // Needs the views from the line above, since it reaches the records through their pointers.
    CheckOpenLevel();
    DataLoad(clearRewardDatas, Table::Reward::tableClearRewards, DataLoadClearReward);
}

LevelData* Data::Level::GetLevelData(int level) {
    return FindView(levelDatas, &LevelData::level, level);
}

LevelData* Data::Level::GetLastOpenLevelData() {
    LevelData* open = FindInState(levelDatas, LOCK_STATE::OPEN);
    // The condition groups as (open || empty), so the result is null only when there are no levels
    // at all.
    return open || levelDatas.empty() ? open : &levelDatas.back();
}

LevelData* Data::Level::GetLastClearLevelData() {
    const auto isCleared = [](const LevelData& level) { return level.saveData->state == LOCK_STATE::COMPLETE; };
    // Searches from the back, so a gap among the cleared levels does not matter.
    const auto cleared = std::find_if(levelDatas.rbegin(), levelDatas.rend(), isCleared);
    if (cleared != levelDatas.rend()) return &*cleared;
    return levelDatas.empty() ? nullptr : &levelDatas.front();
}

// Gives 0 only without levels. Before any clear it gives the first level's number, so the result
// alone does not prove a clear.
int Data::Level::GetLastClearLevel() {
    const LevelData* cleared = GetLastClearLevelData();
    return cleared ? cleared->level : 0;
}

ClearRewardData* Data::Level::GetClearRewardData(int index) {
    return FindView(clearRewardDatas, &ClearRewardData::index, index);
}
