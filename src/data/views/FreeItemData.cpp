/*
 * Turns the table of free boosters into views that are looked up by level, and derives the
 * starting state of a giveaway from its count.
 */
#include "data/views/FreeItemData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

FreeItemLevelData DataLoadFreeItem(const TableFreeItem& row) {
    return {.level = row.level, .type = row.type, .count = row.count};
}

}  // namespace

// A count of 1 starts as ENABLE_FREE and a count of 0 as INFINITE_FREE.
FreeItemInfo::FreeItemInfo(ITEM_TYPE itemType, int itemCount)
    : type(itemType),
      state(itemCount > 0 ? FREE_ITEM_STATE::ENABLE_FREE : FREE_ITEM_STATE::INFINITE_FREE),
      count(itemCount) {}

void Data::FreeItem::LoadData() {
    DataLoad(freeItemLevelDatas, Table::FreeItem::tableFreeItems, DataLoadFreeItem);
}

FreeItemLevelData* Data::FreeItem::GetFreeItemLevelData(int level) {
    return FindView(freeItemLevelDatas, &FreeItemLevelData::level, level);
}
