/*
 * Runs a consent panel of two pages, of which one is shown at a time. OK closes the panel if the
 * box is ticked and otherwise turns to the second page, whose buttons lead back or on to Close.
 * Close stores the TermEU mark and changes to the lobby.
 */
#include "shell/scenes/UITermEU.h"

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Toggle.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UITermEU, m_objTerm, m_objWithdraw, m_toggleAccept, m_btnPolicy, m_btnOK, m_btnWithdrawYes,
                   m_btnWithdrawNo, m_policyUrl);

void UITermEU::OnActivate() {
    // Each activation starts afresh, with an empty box and the first page.
    m_toggleAccept->SetOn(false);
    ShowWithdrawPage(false);
    Bind(m_btnPolicy, &UITermEU::OnClickPolicy);
    Bind(m_btnOK, &UITermEU::OnClickOK);
    Bind(m_btnWithdrawYes, &UITermEU::OnClickWithdrawYes);
    Bind(m_btnWithdrawNo, &UITermEU::OnClickWithdrawNo);
}

void UITermEU::ShowWithdrawPage(bool isShown) {
    m_objTerm->SetActive(!isShown);
    m_objWithdraw->SetActive(isShown);
}

void UITermEU::OnClickOK() {
    m_toggleAccept->IsOn() ? Close() : ShowWithdrawPage(true);
}

void UITermEU::OnClickPolicy() {
    Device::OpenUrl(m_policyUrl);
}

void UITermEU::Close() {
    Prefs::SetInt("TermEU", 1);
    UIManager::Instance().SetScene<SceneLobby>();
}
