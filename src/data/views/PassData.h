#pragma once

#include <vector>

#include "data/enums/TableEnums.h"
#include "data/save/SaveRecords.h"

/// A step of a pass, whose premium and free rewards the clear of `level` makes claimable.
struct PassData {
    int index = 0;
    int level = 0;
    REWARD_TYPE type{};
    int payRewardCount = 0;
    int freeRewardCount = 0;
    SavePass* saveData = nullptr;
};

namespace Data::Pass {

inline std::vector<PassData> passCoinDatas;
inline std::vector<PassData> passCashDatas;

void LoadData();
PassData* GetPassCoinData(int index);
PassData* GetPassCashData(int index);
/// Whether that pass has a step at exactly this level.
bool isEnablePassCoinLevel(int level);
bool isEnablePassCashLevel(int level);

}  // namespace Data::Pass
