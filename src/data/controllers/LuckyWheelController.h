#pragma once

#include "data/views/LuckyWheelData.h"
#include "engine/core/Event.h"

/// The day's two spins: one free, one for an advertisement.
namespace Controller::LuckyWheel {

inline Event<> m_eventChangeLuckyWheel;

void SetNewDate();
void SetLuckyWheelAlert(bool isActive);
/// Uses the spin up, pays the slot drawn and gives it. A wheel whose chances add up to less than 100 may draw nothing.
const LuckyWheelData* GetFreeReward();
const LuckyWheelData* GetAdsReward();
void AddPrevReward(const LuckyWheelData& slot);

}  // namespace Controller::LuckyWheel
