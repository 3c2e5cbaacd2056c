/*
 * Hands out the day's gifts in order and keeps the alert flag that goes with them. One saved count
 * drives it all: it tells how many gifts are taken, whether one is left and which comes next.
 */
#include "data/controllers/DailyFreeController.h"

#include "data/controllers/UserController.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::DailyFree {

namespace {

int& SavedCount() {
    return Data::DailyFree::dailyFreeData.saveData->rewardCount;
}

}  // namespace

void Init() {
    SetDailyFreeAlert(IsGiftLeft());
}

void SetNewDate() {
    SavedCount() = 0;
    SetDailyFreeAlert(true);
}

void SetDailyFreeAlert(bool isActive) {
    Data::DailyFree::enableAlert = isActive;
    m_eventChangeDailyFree.Raise();
}

int GiftsTaken() {
    return SavedCount();
}

bool IsGiftLeft() {
    return GiftsTaken() < kGiftsPerDay;
}

void GetReward() {
    // The count doubles as the index of the next gift: with 1 taken, index 1 is the second gift.
    const DailyFreeRewardData* gift = Data::DailyFree::GetDailyFreeRewardData(GiftsTaken());
    if (!gift) return;
    AnalyticsManager::Instance().DailyFree(gift->index + 1);
    AddReward(*gift);
    // Raised before the event, so that listeners read the new count.
    ++SavedCount();
    m_eventChangeDailyFree.Raise();
}

void AddReward(const DailyFreeRewardData& gift) {
    Data::DailyFree::currentReward = gift.rewardCount;
    User::AddPrevCoin(gift.rewardCount);
}

}  // namespace Controller::DailyFree
