/*
 * Offers a fixed amount of cash for an advertisement. Closing the popup and completing the
 * advertisement both end in Finish, which closes it and reports the outcome, so that the bubble in
 * the lobby can move on or vanish.
 */
#include "screens/lobby/UIPopupCashAds.h"

#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "screens/rewards/UIPopupRewardEffect.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupCashAds, m_transRootCoin, m_textTitle, m_btnClose, m_textCashCount, m_btnAds, m_textAds);

void UIPopupCashAds::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupCashAds::SetTranslate);
    m_textCashCount->SetNumber(ConstData::wingAdsCash);
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
}

void UIPopupCashAds::AddButtonEvent() {
    // Closing has to go through Finish: a plain Close would leave the caller without its answer
    // and the bubble halted.
    BindWithBackKey(m_btnClose, [this] { Finish(false); });
    Bind(m_btnAds, [this] { OfferReward(BrisvaneDefineKey::AD_WING_CASH, &UIPopupCashAds::CallbackCompleteAds); });
}

void UIPopupCashAds::SetTranslate() {
    SetLabel(m_textTitle, "Normal99");
    SetLabel(m_textAds, "Normal73");
}

// The amount granted and the amount shown in the effect come from the same constant and so agree.
void UIPopupCashAds::CallbackCompleteAds() {
    Controller::User::AddPrevCash(ConstData::wingAdsCash);
    OpenPopup<UIPopupRewardEffect>(REWARD_TYPE::CASH, ConstData::wingAdsCash);
    Finish(true);
}

void UIPopupCashAds::Finish(bool isRewarded) {
    Close();
    Call(m_actionGetReward, isRewarded);
}
