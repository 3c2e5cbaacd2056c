#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/ItemEnums.h"
#include "data/enums/TableEnums.h"
#include "data/save/SaveRecords.h"

/// Boosters that come with a product.
struct InappRewardItemData {
    int itemIndex = 0;
    ITEM_TYPE type{};
    int count = 0;
};

/// A product and all that it grants.
struct InappData {
    int index = 0;
    INAPP_TYPE type{};
    std::string name;
    int coin = 0;
    std::string id;
    int cash = 0;
    std::vector<InappRewardItemData> itemRewards;
    SaveInapp* saveData = nullptr;
};

/// An offer of the coin shop. `reward` is the coins for an advertisement, or a product's INAPP_TYPE.
struct ShopData {
    int index = 0;
    SHOP_ITEM_TYPE type{};
    PURCHASE_TYPE purchase{};
    int reward = 0;
};

namespace Data::Shop {

inline std::vector<InappData> inappDatas;
inline std::vector<ShopData> shopDatas;

void LoadData();
InappData* GetInappData(INAPP_TYPE type);
InappData* GetInappData(std::string_view id);
/// Whether that product has ever been granted.
bool IsOwned(INAPP_TYPE type);

}  // namespace Data::Shop
