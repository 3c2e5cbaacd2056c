#pragma once

#include <vector>

#include "data/save/SaveRecords.h"

/// The coins for `completeTime` minutes of play.
struct PlayTimeData {
    int index = 0;
    int completeTime = 0;
    int reward = 0;
    SavePlayTime* saveData = nullptr;
};

namespace Data::PlayTime {

inline std::vector<PlayTimeData> playTimeDatas;
/// The lobby marks the feature's button.
inline bool enableAlert = false;

/// The time played is not saved, so a reward that was left claimable has to be earned again.
void LoadData();
PlayTimeData* GetPlayTimeData(int index);

}  // namespace Data::PlayTime
