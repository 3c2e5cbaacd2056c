#pragma once

#include "data/views/DailyFreeData.h"
#include "engine/core/Event.h"

/// The gifts of the day, each for one advertisement.
namespace Controller::DailyFree {

inline constexpr int kGiftsPerDay = 3;

inline Event<> m_eventChangeDailyFree;

void Init();
void SetNewDate();
void SetDailyFreeAlert(bool isActive);
/// How many have been taken today.
int GiftsTaken();
bool IsGiftLeft();
/// Pays the day's next gift, if one is left.
void GetReward();
void AddReward(const DailyFreeRewardData& gift);

}  // namespace Controller::DailyFree
