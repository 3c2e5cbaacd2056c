/*
 * Fills in the dialog's texts and, on OK, closes it and opens the focus popup. The derived class
 * then chooses the button to point at.
 */
#include "stage/hud/UIPopupTutorial.h"

#include "shell/ui/Screens.h"
#include "stage/hud/UIPopupTutorialFocusItem.h"

REGISTER_COMPONENT(UIPopupTutorial, m_textTitle, m_textItemExplain, m_textFree, m_btnOK, m_textOK);

void UIPopupTutorial::SetTranslate(std::string_view title, std::string_view explain, std::string_view invitation) {
    // The keys are captured as views, not as copied text, because the labels are set anew when the
    // language changes.
    FollowLanguage([=, this] {
        SetLabel(m_textTitle, title);
        SetLabel(m_textItemExplain, explain);
        SetLabel(m_textFree, invitation);
        SetLabel(m_textOK, "Normal09");
    });
}

void UIPopupTutorial::AddButtonEvent() {
    BindWithBackKey(m_btnOK, &UIPopupTutorial::OnClickOK);
}

void UIPopupTutorial::OnClickOK() {
    Close();
    if (auto* focus = OpenPopup<UIPopupTutorialFocusItem>()) PointAtButton(*focus);
}
