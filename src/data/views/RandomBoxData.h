#pragma once

#include <map>
#include <vector>

#include "data/enums/TableEnums.h"

/// What a random box may hold, with its chance in percent.
struct RandomBoxData {
    REWARD_TYPE reward{};
    int rewardIndex = 0;
    int rewardCount = 0;
    int probability = 0;
};

namespace Data::RandomBox {

inline std::map<RANDOM_BOX_TYPE, std::vector<RandomBoxData>> dicRandomBox;

void LoadData();

}  // namespace Data::RandomBox
