/*
 * Shows the saved coins, refreshes them through the coin event and opens the shop on a click.
 */
#include "shell/ui/UIGem.h"

#include "data/controllers/UserController.h"
#include "screens/shops/UIPopupShop.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIGem, m_textGemCount, m_transGemIcon);

UIGem* UIGem::Under(Node* root, ShopButton shopButton) {
    // Gives null when the counter found is of another class.
    return dynamic_cast<UIGem*>(FindOrBuild(kClassName, root, shopButton));
}

void UIGem::OnActivate() {
    // The base binds the shop button.
    Base::OnActivate();
    Follow(Controller::User::m_eventChangeCoin, &UIGem::ChangeGem);
}

void UIGem::OnClickShop() {
    OpenPopup<UIPopupShop>();
}

void UIGem::ChangeGem() {
    m_textGemCount->SetNumber(Data::User::Saved().coin);
}
