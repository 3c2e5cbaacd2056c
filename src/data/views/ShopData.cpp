/*
 * Turns the product and offer tables into the views that the shop works with, and finds products
 * in them. Data::Shop::LoadData gives DataLoad each table with the function that converts one row.
 * A product's view also points at its save record, found by the row's id, and IsOwned reads the
 * purchase count there.
 */
#include "data/views/ShopData.h"

#include <utility>

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

constexpr int kNoMoreItems = -1;

std::vector<InappRewardItemData> ItemRewardsOf(const TableInapp& row) {
    const std::pair<int, int> slots[] = {{row.item1, row.item1Count},
                                         {row.item2, row.item2Count},
                                         {row.item3, row.item3Count},
                                         {row.item4, row.item4Count}};
    std::vector<InappRewardItemData> rewards;
    for (const auto& [item, count] : slots) {
        // The first empty slot ends the list, even if a later one is filled: items 3, -1, 5, -1
        // give one reward, for item 3.
        if (item == kNoMoreItems) break;
        rewards.push_back({.itemIndex = item, .type = static_cast<ITEM_TYPE>(item), .count = count});
    }
    return rewards;
}

InappData DataLoadInapp(const TableInapp& row) {
    // The row's index is simply cast to the type, so the enum's values must match the table's
    // indexes.
    return {.index = row.index,
            .type = static_cast<INAPP_TYPE>(row.index),
            .name = row.name,
            .coin = row.coin,
            .id = row.id,
            .cash = row.cash,
            .itemRewards = ItemRewardsOf(row),
            .saveData = &Save::Inapp::GetSaveInapp(row.id)};
}

ShopData DataLoadShop(const TableShop& row) {
    return {.index = row.index, .type = row.type, .purchase = row.purchase, .reward = row.reward};
}

}  // namespace

void Data::Shop::LoadData() {
    DataLoad(inappDatas, Table::Inapp::tableInapp, DataLoadInapp);
    DataLoad(shopDatas, Table::Shop::tableShops, DataLoadShop);
}

InappData* Data::Shop::GetInappData(INAPP_TYPE type) {
    return FindView(inappDatas, &InappData::type, type);
}

InappData* Data::Shop::GetInappData(std::string_view id) {
    return FindView(inappDatas, &InappData::id, id);
}

bool Data::Shop::IsOwned(INAPP_TYPE type) {
    const InappData* product = GetInappData(type);
    // An unknown type finds no product and counts as not owned.
    return product && product->saveData->buyCount > 0;
}
