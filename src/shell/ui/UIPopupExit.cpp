/*
 * Labels the dialog on every activation and quits the application on Yes, while No merely closes
 * it.
 */
#include "shell/ui/UIPopupExit.h"

#include "engine/platform/Application.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupExit, m_textTitle, m_textExplain, m_btnYes, m_textYes, m_btnNo, m_textNo, m_transRootUIGem);

void UIPopupExit::OnActivate() {
    Base::OnActivate();
    // This sets the labels at once as well as on a language change, and lapses on deactivation, so
    // each activation asks again.
    FollowLanguage(&UIPopupExit::SetTranslate);
    UIGem::Under(m_transRootUIGem, ShopButton::On);
}

void UIPopupExit::AddButtonEvent() {
    Bind(m_btnYes, &UIPopupExit::OnClickYes);
    BindClose(m_btnNo);
}

void UIPopupExit::OnClickYes() {
    Application::Quit();
}

void UIPopupExit::SetTranslate() {
    SetLabel(m_textTitle, "Normal87");
    SetLabel(m_textExplain, "Normal88");
    SetLabel(m_textYes, "Normal11");
    SetLabel(m_textNo, "Normal12");
}
