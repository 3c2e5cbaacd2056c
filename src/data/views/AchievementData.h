#pragma once

#include <string>
#include <vector>

#include "data/enums/TableEnums.h"
#include "data/save/SaveRecords.h"

/// An action that pays `reward` coins for every `complete` times it is done.
struct AchievementData {
    /// What `rewardState` should be, going by the saved counts.
    REWARD_STATE ComputeRewardState() const;

    int index = 0;
    ACHIEVEMENT_TYPE type{};
    ACHIEVEMENT_REPREAT_TYPE repeat{};
    REWARD_STATE rewardState{};
    int complete = 0;
    int reward = 0;
    std::string translate;
    SaveAchievement* saveData = nullptr;
};

/// An achievement of the game service, earned by the first clear of `level`.
struct AchievementGameServiceData {
    /// Its identifier on this platform.
    const std::string& GetID() const;

    int index = 0;
    std::string ios_id;
    std::string aos_id;
    int level = 0;
};

namespace Data::Achievement {

inline std::vector<AchievementData> achievementDatas;
inline std::vector<AchievementGameServiceData> achievementGameServiceDatas;

void LoadData();
AchievementData* GetAchievementData(ACHIEVEMENT_TYPE type);

}  // namespace Data::Achievement
