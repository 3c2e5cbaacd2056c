/*
 * Fills a saved coin counter up to a fixed maximum with each call of LevelClear, and pays that
 * maximum out as pending coins when the box is taken.
 */
#include "data/controllers/MysteryController.h"

#include <algorithm>

#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::Mystery {

void Init() {
    SetMysteryAlert(EnableReward());
}

void SetMysteryAlert(bool isActive) {
    if (Data::Mystery::enableAlert == isActive) return;
    Data::Mystery::enableAlert = isActive;
    m_eventChangeMystery.Raise();
}

void LevelClear() {
    int& coins = Data::User::Saved().mysteryCoin;
    coins = std::min(coins + ConstData::mysteryLevelClearCoinCount, ConstData::mysteryMaxCoinCount);
    // SetMysteryAlert stays silent when the alert does not change, hence the separate event below
    // for the new coin count.
    SetMysteryAlert(EnableReward());
    m_eventChangeMystery.Raise();
}

bool EnableReward() {
    return Data::User::Saved().mysteryCoin >= ConstData::mysteryMaxCoinCount;
}

// Pays the full amount whatever the box holds, so call it only when EnableReward is true.
void GetReward() {
    Data::User::Saved().mysteryCoin = 0;
    User::AddPrevCoin(ConstData::mysteryMaxCoinCount);
    AnalyticsManager::Instance().GetMysteryBox();
    m_eventChangeMystery.Raise();
}

}  // namespace Controller::Mystery
