/*
 * Shows how full the mystery box is and opens it for an advertisement once it is full. Refresh
 * follows the mystery event and redraws the figure, gauge and button together. A click passes
 * through OnClickOpen and the offer to CallbackCompleteAds, where the reward is taken and shown.
 */
#include "screens/daily/UIPopupMystery.h"

#include "data/controllers/MysteryController.h"
#include "data/views/ConstData.h"
#include "data/views/UserData.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "screens/daily/DailyRewards.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Screens.h"
#include "shell/ui/Tint.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupMystery, m_maxGaugeValue, m_transRootUIGem, m_textTitle, m_btnClose, m_figure, m_objFull,
                   m_rectGaugeValue, m_textGaugeValue, m_textExplain, m_btnOpen, m_animEnableMystery, m_transRootButton,
                   m_imgOpenPad, m_imgAdsIcon, m_textOpen, m_objNoAds);

void UIPopupMystery::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    Follow(Controller::Mystery::m_eventChangeMystery, &UIPopupMystery::Refresh);
    FollowRewardState(m_objNoAds);
    FollowLanguage(&UIPopupMystery::SetTranslate);
}

void UIPopupMystery::AddButtonEvent() {
    BindClose(m_btnClose);
    Bind(m_btnOpen, &UIPopupMystery::OnClickOpen, Click::Silent);
}

void UIPopupMystery::OnDeactivate() {
    Base::OnDeactivate();
    Controller::Mystery::SetMysteryAlert(false);
}

void UIPopupMystery::SetTranslate() {
    SetLabel(m_textTitle, "Normal223");
    SetLabel(m_textExplain, "Normal224");
    SetLabel(m_textOpen, "Normal231");
}

void UIPopupMystery::Refresh() {
    const bool isFull = Controller::Mystery::EnableReward();
    SetOpenButton(isFull);
    m_figure->Play(isFull ? "happy" : "idle_case", /*isLoop=*/true);
    m_objFull->SetActive(isFull);

    // Half the maximum gives a width of 236.5 out of 473. The bar stays within its gauge as long
    // as the saved coins lie between 0 and the maximum.
    const int coins = Data::User::Saved().mysteryCoin;
    m_textGaugeValue->SetText(Format("{0}/{1}", coins, ConstData::mysteryMaxCoinCount));
    m_rectGaugeValue->SetWidth(m_maxGaugeValue * static_cast<float>(coins) / ConstData::mysteryMaxCoinCount);
}

void UIPopupMystery::SetOpenButton(bool isFull) {
    m_animEnableMystery->SetEnabled(isFull);
    m_btnOpen->SetInteractable(isFull);
    // Puts the button back to normal size whenever the animator is switched, whatever scale it had
    // before.
    m_transRootButton->SetScale(1);
    const Color tint = DimmedIf(!isFull);
    m_imgAdsIcon->SetColor(tint);
    m_imgOpenPad->SetColor(tint);
    m_textOpen->SetColor(tint);
}

void UIPopupMystery::OnClickOpen() {
    if (!Controller::Mystery::EnableReward()) return;
    OfferReward(BrisvaneDefineKey::AD_MYSTERY, &UIPopupMystery::CallbackCompleteAds);
}

void UIPopupMystery::CallbackCompleteAds() {
    Controller::Mystery::GetReward();
    // The amount shown is that of a full box, read from the constant and not from the saved count.
    DailyRewards::ShowCoins(ConstData::mysteryMaxCoinCount);
}
