#pragma once

#include "data/views/CashShopData.h"

/// Cash bought with coins.
namespace Controller::CashShop {

/// Takes the price and makes the cash pending. Gives false, and changes nothing, when the coins do not suffice.
bool Purchase(const CashShopData& shopData);

}  // namespace Controller::CashShop
