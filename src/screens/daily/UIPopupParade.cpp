/*
 * Lists the parade's steps and pays the one that may be taken. SetData fills the rows on the
 * parade event. A tap on a free step goes straight to GetReward, and one on an advertisement step
 * gets there through OfferReward.
 */
#include "screens/daily/UIPopupParade.h"

#include "data/controllers/ParadeController.h"
#include "screens/daily/DailyRewards.h"
#include "screens/daily/UIParadeItem.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupParade, m_transRootUIGem, m_textTitle, m_textRemainTime, m_transRootItem, m_btnClose,
                   m_textClose);

void UIPopupParade::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
    Follow(Controller::Parade::m_eventChangeParade, &UIPopupParade::SetData);
    FollowLanguage(&UIPopupParade::SetTranslate);
}

void UIPopupParade::OnDeactivate() {
    Base::OnDeactivate();
    Controller::Parade::SetParadeAlert(false);
}

void UIPopupParade::SetData() {
    ShowRows(m_arrayParadeItem, m_transRootItem, Data::Parade::paradeDatas,
             Callback(&UIPopupParade::CallbackSelectParade));
}

void UIPopupParade::SetTranslate() {
    SetLabel(m_textTitle, "Normal205");
    SetLabel(m_textClose, "Normal202");
}

void UIPopupParade::CallbackSelectParade(const ParadeData& paradeData) {
    if (!Controller::Parade::IsEnableReward(paradeData)) return;
    if (paradeData.type == PURCHASE_TYPE::FREE) GetReward(paradeData);
    if (paradeData.type == PURCHASE_TYPE::ADS) {
        // Copies the step into the callback, which may run after this method has returned and its
        // reference is no longer good. GetReward is static, so the callback needs no popup either.
        OfferReward(BrisvaneDefineKey::AD_PARADE, [paradeData] { GetReward(paradeData); });
    }
}

void UIPopupParade::GetReward(const ParadeData& paradeData) {
    Controller::Parade::GetReward(paradeData);
    DailyRewards::ShowCoins(paradeData.reward);
}
