/*
 * Offers extra coins for an advertisement. The button leads through OfferReward to
 * CallbackCompleteAds, which books the coins, tells the shop controller and opens the reward
 * effect. OnDeactivate sets the clock's scale back to 1.
 */
#include "screens/shops/UIPopupRewardAdsGem.h"

#include "data/controllers/ShopController.h"
#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "engine/core/Time.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupRewardAdsGem, m_textTitle, m_btnClose, m_textExplain, m_textGemCount, m_btnShowAds,
                   m_textShowAds, m_objNoAds);

void UIPopupRewardAdsGem::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupRewardAdsGem::SetTranslate);
    FollowRewardState(m_objNoAds);
    m_textGemCount->SetText(Format("x{0}", ConstData::adsGemCount));
}

void UIPopupRewardAdsGem::AddButtonEvent() {
    BindClose(m_btnClose, Click::Silent);
    Bind(m_btnShowAds,
         [this] { OfferReward(BrisvaneDefineKey::AD_AFTER_SHOP_COIN, &UIPopupRewardAdsGem::CallbackCompleteAds); });
}

void UIPopupRewardAdsGem::OnDeactivate() {
    Base::OnDeactivate();
    // UIPopupShop skips its own reset of the clock when this offer follows it, so the reset falls
    // to this popup.
    Time::SetScale(1);
}

void UIPopupRewardAdsGem::SetTranslate() {
    SetLabel(m_textTitle, "Normal171");
    SetLabel(m_textExplain, "Normal105");
    SetLabel(m_textShowAds, "Normal20");
}

void UIPopupRewardAdsGem::CallbackCompleteAds() {
    constexpr int kNoDoubling = 1;
    Controller::User::AddPrevCoin(ConstData::adsGemCount);
    Controller::Shop::ShowPopupAdsReward();
    // Close is handed over as a callback, not called here, so the offer is still open when the
    // effect appears.
    OpenPopup<UIPopupRewardEffect>(ConstData::adsGemCount, kNoDoubling, Callback(&UIPopupRewardAdsGem::Close));
}
