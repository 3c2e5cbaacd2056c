/*
 * Shows the saved cash, refreshes it through the user controller's change event and opens the cash
 * shop on a click.
 */
#include "shell/ui/UICash.h"

#include "data/controllers/UserController.h"
#include "screens/shops/UIPopupCashShop.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UICash, m_textCashCount, m_transCashIcon);

UICash* UICash::Under(Node* root, ShopButton shopButton) {
    // Gives null when the counter found is of another class.
    return dynamic_cast<UICash*>(FindOrBuild(kClassName, root, shopButton));
}

void UICash::OnActivate() {
    Base::OnActivate();
    Follow(Controller::User::m_eventChangeCash, &UICash::ChangeCash);
}

void UICash::OnClickShop() {
    OpenPopup<UIPopupCashShop>();
}

void UICash::ChangeCash() {
    m_textCashCount->SetNumber(Data::User::Saved().cash);
}
