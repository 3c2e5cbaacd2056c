#pragma once

#include "data/views/DailyBonusData.h"
#include "engine/core/Event.h"

/// The bonus for coming back, which grows from day to day.
namespace Controller::DailyBonus {

inline Event<> m_eventChangeDailyBonus;

void SetNewDate();
/// Offers the next day's bonus; or the first day's, when the last offer was left lying or all have been taken.
void ChangeNewDay();
/// Pays the day on offer.
void GetReard(const DailyBonusData& day);
bool IsEnableReward();

}  // namespace Controller::DailyBonus
