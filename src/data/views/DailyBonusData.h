#pragma once

#include <vector>

#include "data/save/SaveRecords.h"

/// A day of the daily bonus, from 0, and its coins.
struct DailyBonusData {
    int index = 0;
    int reward = 0;
    SaveDailyBonus* saveData = nullptr;
};

namespace Data::DailyBonus {

inline std::vector<DailyBonusData> dailyBonusDatas;

void LoadData();
DailyBonusData* GetDailyBonusData(int index);

}  // namespace Data::DailyBonus
