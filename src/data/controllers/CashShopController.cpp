/*
 * Trades coins for pending cash, and a balance that exactly equals the price is enough.
 */
#include "data/controllers/CashShopController.h"

#include "data/controllers/UserController.h"

bool Controller::CashShop::Purchase(const CashShopData& shopData) {
    if (Data::User::Saved().coin < shopData.price) return false;
    User::AddCoin(-shopData.price);
    User::AddPrevCash(shopData.cash);
    return true;
}
