#pragma once

#include "data/views/AchievementData.h"
#include "engine/core/Event.h"

/// The game's own achievements, which pay coins, and those of the game service.
namespace Controller::Achievement {

inline Event<> m_eventChangeAchievement;

void Init();
/// Starts the daily achievements over.
void SetNewDate();

/// Counts one action, however large its `count`: a use of three boosters is one use.
void AddAchievement(ACHIEVEMENT_TYPE type, int count = 1);
void CheckAchievementRewardState(AchievementData& achievement);
/// Pays one claim, if one is due.
void GetAchievementReward(ACHIEVEMENT_TYPE type);
bool IsAnyEnableReward();

/// Tells the game service of all that has been earned so far, in case it missed some.
void CheckAchievementGameService();
/// Tells the game service of what this level's first clear has earned.
void AchieveGameservice(int clearLevel);

}  // namespace Controller::Achievement
