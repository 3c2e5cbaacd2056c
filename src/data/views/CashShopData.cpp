/*
 * Copies the rows of the cash shop table into views, which point to no saved record.
 */
#include "data/views/CashShopData.h"

#include "data/views/DataLoad.h"

namespace {

CashShopData DataLoadCashShop(const TableCashShop& row) {
    return {.index = row.index, .cash = row.cash, .price = row.price, .bonus = row.bonus};
}

}  // namespace

void Data::CashShop::LoadData() {
    DataLoad(cashShopDatas, Table::CashShop::tableCashShops, DataLoadCashShop);
}
