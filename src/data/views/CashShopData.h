#pragma once

#include <vector>

/// A pack of cash, sold for `price` coins. `bonus` is only shown on its label.
struct CashShopData {
    int index = 0;
    int cash = 0;
    int price = 0;
    int bonus = 0;
};

namespace Data::CashShop {

inline std::vector<CashShopData> cashShopDatas;

void LoadData();

}  // namespace Data::CashShop
