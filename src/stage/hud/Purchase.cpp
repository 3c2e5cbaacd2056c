/*
 * Checks a price against the saved coins and takes it; when they fall short, the shop opens and
 * nothing is taken.
 */
#include "stage/hud/Purchase.h"

#include "data/controllers/UserController.h"
#include "screens/shops/UIPopupShop.h"
#include "shell/ui/UIManager.h"

bool Purchase::Affords(int price) {
    if (Data::User::Saved().coin >= price) return true;
    OpenPopup<UIPopupShop>();
    return false;
}

bool Purchase::Pay(int price) {
    if (!Affords(price)) return false;
    Controller::User::AddCoin(-price);
    return true;
}
