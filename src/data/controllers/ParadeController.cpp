/*
 * Walks through the day's steps with one saved number, paradeBuyIndex: the step with that index is
 * next, and taking it moves the number on.
 */
#include "data/controllers/ParadeController.h"

#include <algorithm>

#include "data/controllers/UserController.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::Parade {

void Init() {
    CheckAnyEnableParade();
}

void SetNewDate() {
    ChangeNewDay();
    m_eventChangeParade.Raise();
}

void ChangeNewDay() {
    Data::User::Saved().paradeBuyIndex = 0;
    SetParadeAlert(true);
}

bool IsEnableReward(const ParadeData& step) {
    return step.index == Data::User::Saved().paradeBuyIndex;
}

// The turn is not checked here, so pass only a step that IsEnableReward accepts.
void GetReward(const ParadeData& step) {
    if (step.type != PURCHASE_TYPE::INAPP) User::AddPrevCoin(step.reward);
    AnalyticsManager::Instance().Parade(step.index + 1);
    ++Data::User::Saved().paradeBuyIndex;
    CheckAnyEnableParade();
    m_eventChangeParade.Raise();
}

void CheckAnyEnableParade() {
    // After the last step no index matches, and the alert keeps whatever value it had.
    if (std::ranges::any_of(Data::Parade::paradeDatas, IsEnableReward)) SetParadeAlert(true);
}

void SetParadeAlert(bool isActive) {
    Data::Parade::enableAlert = isActive;
    m_eventChangeParade.Raise();
}

}  // namespace Controller::Parade
