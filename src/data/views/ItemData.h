#pragma once

#include <string>
#include <vector>

#include "data/enums/ItemEnums.h"
#include "data/save/SaveRecords.h"

/// A booster: its price in coins, the keys of its texts and the player's stock.
struct ItemData {
    int index = 0;
    ITEM_TYPE type{};
    int price = 0;
    std::string name;
    std::string explain;
    SaveItem* saveData = nullptr;
};

/// A bundle of one booster.
struct ShopItemData {
    int index = 0;
    ITEM_TYPE type{};
    int count = 0;
    int price = 0;
    int discountRate = 0;
};

namespace Data::Item {

inline std::vector<ItemData> items;
inline std::vector<ShopItemData> shopItemDatas;

void LoadData();
ItemData* GetItemData(ITEM_TYPE type);

}  // namespace Data::Item
