#pragma once

#include "data/views/PlayTimeData.h"
#include "engine/core/Event.h"

/// Rewards for minutes played in one sitting.
namespace Controller::PlayTime {

inline Event<> m_eventChangePlayTime;

/// Counts `time` seconds of play.
void AddPlayTime(float time);
/// Makes the rewards whose time has come claimable.
void CheckEnableReward();
/// Pays that reward if it is claimable. Taking the last one starts the cycle over.
void GetPlayTimeReward(int index);
/// Starts the cycle over.
void SetNewDate();
void SetPlayTimeAlert(bool isActive);
bool IsAnyEnableReward();

}  // namespace Controller::PlayTime
