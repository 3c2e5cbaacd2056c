#pragma once

#include <vector>

#include "data/enums/ItemEnums.h"

/// A booster that a level gives away: once when `count` is 1, otherwise for the whole level.
struct FreeItemLevelData {
    int level = 0;
    ITEM_TYPE type{};
    int count = 0;
};

/// The booster that the level in play gives away, and whether it still does.
struct FreeItemInfo {
    FreeItemInfo() = default;
    FreeItemInfo(ITEM_TYPE itemType, int itemCount);

    ITEM_TYPE type{};
    FREE_ITEM_STATE state = FREE_ITEM_STATE::NOT_FREE;
    int count = 0;
};

namespace Data::FreeItem {

inline std::vector<FreeItemLevelData> freeItemLevelDatas;

void LoadData();
FreeItemLevelData* GetFreeItemLevelData(int level);

}  // namespace Data::FreeItem
