/*
 * Moves a row of daily bonuses through waiting, on offer and taken. A new day puts one bonus on
 * offer, and GetReard pays it as pending coins and marks it complete, which lets the next new day
 * move on.
 */
#include "data/controllers/DailyBonusController.h"

#include "data/controllers/UserController.h"
#include "data/views/FindView.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::DailyBonus {

using Data::DailyBonus::dailyBonusDatas;

void SetNewDate() {
    ChangeNewDay();
    m_eventChangeDailyBonus.Raise();
}

void ChangeNewDay() {
    const DailyBonusData* next = FindInState(dailyBonusDatas, REWARD_STATE::WAIT);
    // If day 1 is complete and day 2 waits, day 2 goes on offer. If day 2 is still on offer, the
    // row restarts below.
    if (next && !IsEnableReward()) {
        next->saveData->state = REWARD_STATE::ENABLE_REWARD;
        return;
    }
    for (const DailyBonusData& day : dailyBonusDatas) {
        day.saveData->state = day.index == 0 ? REWARD_STATE::ENABLE_REWARD : REWARD_STATE::WAIT;
    }
}

void GetReard(const DailyBonusData& day) {
    AnalyticsManager::Instance().DailyBonus(day.index + 1);
    User::AddPrevCoin(day.reward);
    day.saveData->state = REWARD_STATE::COMPLETE;
    m_eventChangeDailyBonus.Raise();
}

bool IsEnableReward() {
    return FindInState(dailyBonusDatas, REWARD_STATE::ENABLE_REWARD) != nullptr;
}

}  // namespace Controller::DailyBonus
