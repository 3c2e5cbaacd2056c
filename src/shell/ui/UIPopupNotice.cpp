/*
 * Shows one dialog either with a single OK button or with Yes and No. Tell and Ask open it and
 * pass the texts and actions to SetData, which stores them. A button or the back key then records
 * the choice through Select and starts closing, and the end of the closing animation runs the
 * action that matches.
 */
#include "shell/ui/UIPopupNotice.h"

#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupNotice, m_textTitle, m_textContents, m_btnYes, m_btnNo, m_btnOK, m_textYes, m_textNo,
                   m_textOK);

void UIPopupNotice::Tell(std::string_view contents, Action actionOK, Action actionClose) {
    OpenPopup<UIPopupNotice>(true, Translate("Normal99"), contents, nullptr, nullptr, actionOK, actionClose);
}

void UIPopupNotice::Ask(std::string_view contents, Action actionYes, Action actionNo, Action actionClose) {
    OpenPopup<UIPopupNotice>(false, Translate("Normal99"), contents, actionYes, actionNo, nullptr, actionClose);
}

void UIPopupNotice::SetData(bool isOK, std::string_view title, std::string_view contents, Action actionYes,
                            Action actionNo, Action actionOK, Action actionClose, std::string_view strYes,
                            std::string_view strNo, std::string_view strOK) {
    m_btnOK->SetActive(isOK);
    m_btnYes->SetActive(!isOK);
    m_btnNo->SetActive(!isOK);
    // The same popup object serves every notice, so all four actions are replaced, even by empty
    // ones. Otherwise an action from an earlier notice could answer this one.
    m_actionYes = std::move(actionYes);
    m_actionNo = std::move(actionNo);
    m_actionOK = std::move(actionOK);
    m_actionClose = std::move(actionClose);
    SetWords(m_textTitle, title);
    SetWords(m_textContents, contents);
    SetTranslate(strYes, strNo, strOK);
}

void UIPopupNotice::SetTranslate(std::string_view strYes, std::string_view strNo, std::string_view strOK) {
    // Tell and Ask pass no button words, so their buttons take the translated label under the key.
    strYes.empty() ? SetLabel(m_textYes, "Normal11") : SetWords(m_textYes, strYes);
    strNo.empty() ? SetLabel(m_textNo, "Normal12") : SetWords(m_textNo, strNo);
    strOK.empty() ? SetLabel(m_textOK, "Normal09") : SetWords(m_textOK, strOK);
}

void UIPopupNotice::AddButtonEvent() {
    Bind(m_btnYes, &UIPopupNotice::OnClickYes);
    Bind(m_btnNo, &UIPopupNotice::OnClickNo);
    Bind(m_btnOK, &UIPopupNotice::OnClickOK);
    BindBackKey([this] { Select(SELECT_TYPE::CLOSE); }, Click::Silent);
}

void UIPopupNotice::Select(SELECT_TYPE type) {
    // Recorded before Close, because OnCompleteCloseAniamtion picks the action by it.
    m_selectType = type;
    Close();
}

void UIPopupNotice::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    switch (m_selectType) {
        case SELECT_TYPE::YES: return Call(m_actionYes);
        case SELECT_TYPE::NO: return Call(m_actionNo);
        case SELECT_TYPE::OK: return Call(m_actionOK);
        case SELECT_TYPE::CLOSE: return Call(m_actionClose);
    }
}
