/*
 * Shows the packs of cash and sells them. Each opening refills the rows, with CallbackBuyCash as
 * their click action. A click tries the purchase at once, and its result picks the next popup: the
 * reward effect with the bought amount, or the coin shop when the purchase is refused.
 */
#include "screens/shops/UIPopupCashShop.h"

#include "data/controllers/CashShopController.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "screens/shops/UICashShopItem.h"
#include "screens/shops/UIPopupShop.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupCashShop, m_transRootCoin, m_textTitle, m_btnClose, m_transRootCash);

void UIPopupCashShop::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
    SetData();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal39"); });
}

void UIPopupCashShop::AddButtonEvent() {
    BindClose(m_btnClose);
}

void UIPopupCashShop::SetData() {
    ShowRows(m_arrayCashItem, m_transRootCash, Data::CashShop::cashShopDatas, CallbackBuyCash);
}

// Static, as it uses no state of the popup, so SetData can hand it over without a Callback
// wrapper.
void UIPopupCashShop::CallbackBuyCash(const CashShopData& shopData) {
    if (Controller::CashShop::Purchase(shopData)) {
        OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::CASH, shopData.cash);
    } else {
        OpenPopup<UIPopupShop>();
    }
}
