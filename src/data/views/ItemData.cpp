/*
 * Joins each booster with its saved stock and copies the shop's bundles, which have no record. A
 * bundle names its booster by type, and GetItemData leads from that type to the stock.
 */
#include "data/views/ItemData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

// The table's count is the stock that a newly added record starts with.
SaveItem& GetSaveItem(const TableItem& row) {
    return Save::GetOrAdd(Save::Item::itemSaves, &SaveItem::index, {.index = row.index, .count = row.count});
}

// The row's index doubles as the ITEM_TYPE value, so renumbering the table or the enum alone would
// mix up the boosters.
ItemData DataLoadItem(const TableItem& row) {
    return {.index = row.index,
            .type = static_cast<ITEM_TYPE>(row.index),
            .price = row.price,
            .name = row.name,
            .explain = row.explain,
            .saveData = &GetSaveItem(row)};
}

ShopItemData DataLoadShopItem(const TableShopItem& row) {
    return {.index = row.index,
            .type = static_cast<ITEM_TYPE>(row.item_index),
            .count = row.item_count,
            .price = row.require_gemstone,
            .discountRate = row.discount_rate};
}

}  // namespace

void Data::Item::LoadData() {
    DataLoad(items, Table::Item::tableItems, DataLoadItem);
    DataLoad(shopItemDatas, Table::Item::tableShopItems, DataLoadShopItem);
}

ItemData* Data::Item::GetItemData(ITEM_TYPE type) {
    return FindView(items, &ItemData::type, type);
}
