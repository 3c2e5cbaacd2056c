#pragma once

#include "data/save/SaveRecords.h"

/// The player: what follows them to another device, and what stays on this one.
struct UserData {
    SaveUserData* saveData = nullptr;
    SaveLocalUserData* saveLocalData = nullptr;
};

namespace Data::User {

inline UserData userData;
/// Seconds played in this cycle of the play-time rewards.
inline float playTime = 0;
/// The advertisement rewards left before each offer has to rest.
inline int lobbyAdsRewardCount = 0;
inline int shopAdsRewardCount = 0;
inline int shopPopupAdsRewardCount = 0;

void LoadData();

/// Short for the two records of `userData`.
inline SaveUserData& Saved() {
    return *userData.saveData;
}
inline SaveLocalUserData& Local() {
    return *userData.saveLocalData;
}

}  // namespace Data::User
