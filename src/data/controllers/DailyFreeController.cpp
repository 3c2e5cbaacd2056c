#include "data/controllers/DailyFreeController.h"

#include "data/controllers/UserController.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::DailyFree {

namespace {

int& GiftsTaken() {
    return Data::DailyFree::dailyFreeData.saveData->rewardCount;
}

}  // namespace

void Init() {
    SetDailyFreeAlert(GiftsTaken() < kGiftsPerDay);
}

void SetNewDate() {
    GiftsTaken() = 0;
    SetDailyFreeAlert(true);
}

void SetDailyFreeAlert(bool isActive) {
    Data::DailyFree::enableAlert = isActive;
    m_eventChangeDailyFree.Raise();
}

void GetReward() {
    const DailyFreeRewardData* gift = Data::DailyFree::GetDailyFreeRewardData(GiftsTaken());
    if (!gift) return;
    AnalyticsManager::Instance().DailyFree(gift->index + 1);
    AddReward(*gift);
    ++GiftsTaken();
    m_eventChangeDailyFree.Raise();
}

void AddReward(const DailyFreeRewardData& gift) {
    Data::DailyFree::currentReward = gift.rewardCount;
    User::AddPrevCoin(gift.rewardCount);
}

}  // namespace Controller::DailyFree
