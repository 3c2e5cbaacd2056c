/*
 * Lists the coin rewards that are paid for with an advertisement, and sets the game clock to 0
 * when it opens. A row's click goes through CallbackClickItem to OfferReward, whose callback books
 * the coins and opens the reward effect. On the way out, OnDeactivate either hands over to
 * UIPopupRewardAdsGem or sets the clock running again.
 */
#include "screens/shops/UIPopupShop.h"

#include "data/controllers/AchievementController.h"
#include "data/controllers/UserController.h"
#include "data/views/ShopData.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "screens/shops/UIPopupRewardAdsGem.h"
#include "screens/shops/UIShopCoin.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

namespace {

// Asked twice on the way out: OnClickClose uses it to decide on the sound, OnDeactivate to decide
// on the next popup.
bool HasFollowUpOffer() {
    return Data::User::shopPopupAdsRewardCount > 0;
}

}  // namespace

REGISTER_COMPONENT(UIPopupShop, m_transRootUIGem, m_textTitle, m_btnClose, m_btnBack, m_transRootItem);

void UIPopupShop::OnActivate() {
    Base::OnActivate();
    Time::SetScale(0);
    Controller::Achievement::AddAchievement(ACHIEVEMENT_TYPE::VISIT_SHOP, 1);
    Controller::User::CheckNewDate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    UICash::Under(m_transRootUIGem, ShopButton::Off);
    SetData();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal39"); });
}

void UIPopupShop::AddButtonEvent() {
    Bind(m_btnClose, &UIPopupShop::OnClickClose, Click::Silent);
    Bind(m_btnBack, &UIPopupShop::OnClickClose, Click::Silent);
    BindBackKey(&UIPopupShop::Close, Click::Silent);
}

void UIPopupShop::SetData() {
    // Rows from an earlier opening are kept; a second pass would append duplicates.
    if (!m_arrayShopCoin.empty()) return;
    for (const ShopData& shopData : Data::Shop::shopDatas) {
        if (shopData.type != SHOP_ITEM_TYPE::COIN || shopData.purchase != PURCHASE_TYPE::ADS) continue;
        UIShopCoin* row = Instantiate<UIShopCoin>(m_transRootItem);
        if (!row) return;
        row->SetData(shopData, Callback(&UIPopupShop::CallbackClickItem));
        m_arrayShopCoin.push_back(row);
    }
}

void UIPopupShop::CallbackClickItem(const ShopData& shopData) {
    // Only the number of coins is captured, so the callback needs neither this popup nor the
    // ShopData when it runs.
    OfferReward(BrisvaneDefineKey::AD_SHOP_COIN, [coins = shopData.reward] {
        Controller::User::AddPrevCoin(coins);
        OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::COIN, coins);
    });
}

void UIPopupShop::OnClickClose() {
    if (!HasFollowUpOffer()) PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupShop::OnDeactivate() {
    Base::OnDeactivate();
    // Still switched on itself, the shop was not closed: the game is ending around it.
    const bool wasClosed = !GetNode().IsActiveSelf();
    // With a count of 2 and the shop closed, the offer opens and the clock is not touched here.
    // With a count of 0, or with the node still switched on, the scale goes back to 1.
    if (wasClosed && HasFollowUpOffer()) {
        OpenPopup<UIPopupRewardAdsGem>();
    } else {
        Time::SetScale(1);
    }
}
