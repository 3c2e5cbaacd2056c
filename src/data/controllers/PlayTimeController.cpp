/*
 * Adds up seconds in Data::User::playTime and moves the reward steps from WAIT to ENABLE_REWARD to
 * COMPLETE. AddPlayTime checks the steps after every addition, and SetNewDate puts time and steps
 * back to the beginning.
 */
#include "data/controllers/PlayTimeController.h"

#include "data/controllers/UserController.h"
#include "data/views/FindView.h"
#include "engine/core/TimeUnits.h"

namespace Controller::PlayTime {

using Data::PlayTime::playTimeDatas;

namespace {
// Spares a developer the wait.
constexpr float kClockSpeed = CAROM_DEVELOPER ? 5 : 1;
}  // namespace

void AddPlayTime(float time) {
    Data::User::playTime += time;
    CheckEnableReward();
}

void CheckEnableReward() {
    for (const PlayTimeData& step : playTimeDatas) {
        // A step of 5 minutes is reached after 300 seconds, or after 60 at the developer speed of
        // 5.
        const bool isReached = Data::User::playTime * kClockSpeed >= step.completeTime * kSecondsPerMinute;
        // Only waiting steps move on, so a reward already claimed is not offered again in the same
        // cycle.
        if (step.saveData->state != REWARD_STATE::WAIT || !isReached) continue;
        step.saveData->state = REWARD_STATE::ENABLE_REWARD;
        SetPlayTimeAlert(true);
        m_eventChangePlayTime.Raise();
    }
}

void GetPlayTimeReward(int index) {
    const PlayTimeData* step = Data::PlayTime::GetPlayTimeData(index);
    if (!step) return;
    if (step->saveData->state == REWARD_STATE::ENABLE_REWARD) {
        step->saveData->state = REWARD_STATE::COMPLETE;
        User::AddPrevCoin(step->reward);
        m_eventChangePlayTime.Raise();
    }
    // Since the reset covers all steps, an earlier reward still unclaimed when the last one is
    // taken goes back to WAIT.
    if (playTimeDatas.back().saveData->state == REWARD_STATE::COMPLETE) SetNewDate();
}

void SetNewDate() {
    Data::User::playTime = 0;
    for (const PlayTimeData& step : playTimeDatas) {
        step.saveData->state = REWARD_STATE::WAIT;
        m_eventChangePlayTime.Raise();
    }
}

void SetPlayTimeAlert(bool isActive) {
    Data::PlayTime::enableAlert = isActive;
    m_eventChangePlayTime.Raise();
}

bool IsAnyEnableReward() {
    return FindInState(playTimeDatas, REWARD_STATE::ENABLE_REWARD) != nullptr;
}

}  // namespace Controller::PlayTime
