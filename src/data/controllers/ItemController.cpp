/*
 * Changes the stock counts in the items' save records and tells listeners through
 * m_eventChangeItemCount. A record has two counters: count can be spent at once, while
 * prevAddCount holds grants back until CheckPrevItem moves them over. The pending side raises no
 * event.
 */
#include "data/controllers/ItemController.h"

#include <utility>

#include "data/controllers/AchievementController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Calendar.h"
#include "services/analytics/AnalyticsManager.h"

namespace Controller::Item {

namespace {
constexpr double kAdsItemRestSeconds = 10 * 60;
}

void AddItem(ITEM_TYPE type, int count) {
    const ItemData* item = Data::Item::GetItemData(type);
    if (!item) return;
    AnalyticsManager::Instance().GetItem(type, count);
    item->saveData->count += count;
    m_eventChangeItemCount.Raise();
}

void AddItem(int index, int count) {
    AddItem(static_cast<ITEM_TYPE>(index), count);
}

void BuyItem(const ItemData& itemData) {
    User::AddCoin(-itemData.price);
    AddItem(itemData.type, 1);
}

void UseItem(ITEM_TYPE type, int count) {
    const ItemData* item = Data::Item::GetItemData(type);
    if (!item) return;
    // With an empty stock nothing is taken and analytics hears of no use.
    if (item->saveData->count > 0) {
        item->saveData->count -= count;
        AnalyticsManager::Instance().UseItem(type, count);
    }
    Achievement::AddAchievement(ACHIEVEMENT_TYPE::USE_ITEM);
    m_eventChangeItemCount.Raise();
}

void AddIngameAdsItem(ITEM_TYPE type) {
    // Set before AddItem raises its event, so that listeners already find the offer resting.
    Data::User::Local().ingameItemShopAdsTime = Calendar::Now().AddSeconds(kAdsItemRestSeconds);
    AddItem(type, 1);
}

void AddPreItem(ITEM_TYPE type, int count) {
    if (const ItemData* item = Data::Item::GetItemData(type)) item->saveData->prevAddCount += count;
}

void AddPreItem(int index, int count) {
    AddPreItem(static_cast<ITEM_TYPE>(index), count);
}

void CheckPrevItem() {
    // The exchange empties the pending counter as it reads it, so a second call adds nothing: 2 in
    // stock and 3 pending become 5 and 0.
    for (const ItemData& item : Data::Item::items)
        item.saveData->count += std::exchange(item.saveData->prevAddCount, 0);
}

}  // namespace Controller::Item
