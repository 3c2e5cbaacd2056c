/*
 * Puts up a popup with a Yes and a Later button: Later just closes it, while Yes opens the store
 * link and then closes it. The three texts are set from SetTranslate, which follows the language.
 */
#include "screens/levels/UIPopupReview.h"

#include "data/views/ConstData.h"
#include "engine/platform/Device.h"
#include "services/ads/AdManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupReview, m_transRootGem, m_textExplain, m_btnLater, m_textLater, m_btnYes, m_textYes);

void UIPopupReview::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupReview::SetTranslate);
    UIGem::Under(m_transRootGem, ShopButton::On);
}

void UIPopupReview::AddButtonEvent() {
    BindClose(m_btnLater);
    Bind(m_btnYes, &UIPopupReview::OnClickYes);
}

void UIPopupReview::SetTranslate() {
    SetLabel(m_textExplain, "Normal71");
    SetLabel(m_textLater, "Normal84");
    SetLabel(m_textYes, "Normal11");
}

void UIPopupReview::OnClickYes() {
    // The popup closes whatever comes of the link, as no result is looked at here.
    Device::OpenUrl(ConstData::storeShortLink);
    AdManager::Instance().SetPauseAds(false);
    Close();
}
