#pragma once

#include <vector>

#include "data/enums/BoardEnums.h"
#include "data/enums/TableEnums.h"
#include "data/save/SaveRecords.h"

/// A level: its goal, what its first clear pays, and how far the player is with it.
struct LevelData {
    int level = 0;
    MISSION_TYPE mission{};
    int coin = 0;
    int cash = 0;
    /// The stars held before the latest clear.
    int prevStarCount = 0;
    SaveLevel* saveData = nullptr;
};

/// An extra for clearing levels.
struct ClearRewardData {
    int index = 0;
    REWARD_TYPE type{};
    int itemIndex = 0;
    int count = 0;
};

namespace Data::Level {

inline std::vector<LevelData> levelDatas;
inline std::vector<ClearRewardData> clearRewardDatas;
/// The level results since the last interstitial advertisement.
inline int levelClearCount = 0;

/// The first level that is not cleared is always open.
void LoadData();
LevelData* GetLevelData(int level);
/// The level to play next; the last one when all are cleared.
LevelData* GetLastOpenLevelData();
/// The highest level cleared. Before any clear, the first level counts as that.
LevelData* GetLastClearLevelData();
/// Its number.
int GetLastClearLevel();
ClearRewardData* GetClearRewardData(int index);

}  // namespace Data::Level
