#pragma once

#include <vector>

#include "data/enums/TableEnums.h"

/// A slot of a lucky wheel, with its chance in percent.
struct LuckyWheelData {
    int index = 0;
    REWARD_TYPE type{};
    int count = 0;
    int probability = 0;
};

namespace Data::LuckyWheel {

inline std::vector<LuckyWheelData> luckyWheelAdsDatas;
inline std::vector<LuckyWheelData> luckyWheelFreeDatas;
/// The lobby marks the feature's button.
inline bool enableAlert = false;

void LoadData();

}  // namespace Data::LuckyWheel
