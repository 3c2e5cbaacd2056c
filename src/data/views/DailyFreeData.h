#pragma once

#include <vector>

#include "data/save/SaveRecords.h"

/// How far the player is with today's gifts.
struct DailyFreeData {
    SaveDailyFree* saveData = nullptr;
};

/// One of the day's gifts, from 0, and its coins.
struct DailyFreeRewardData {
    int index = 0;
    int rewardCount = 0;
};

namespace Data::DailyFree {

inline DailyFreeData dailyFreeData;
inline std::vector<DailyFreeRewardData> dailyFreeRewardDatas;
/// The coins of the gift last taken.
inline int currentReward = 0;
/// The lobby marks the feature's button.
inline bool enableAlert = false;

void LoadData();
DailyFreeRewardData* GetDailyFreeRewardData(int index);

}  // namespace Data::DailyFree
