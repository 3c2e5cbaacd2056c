#pragma once

#include <string>

#include "shell/ui/UIWidget.h"

class Toggle;

/// Europe's consent panel. Whoever goes on without ticking the box is asked once whether to think again.
class UITermEU : public UIWidget {
    COMPONENT(UITermEU, UIWidget)

    void OnActivate() override;
    void ShowWithdrawPage(bool isShown);
    void OnClickOK();
    void OnClickPolicy();
    void OnClickWithdrawYes() { ShowWithdrawPage(false); }
    void OnClickWithdrawNo() { Close(); }
    void Close();

    Node* m_objTerm = nullptr;
    Node* m_objWithdraw = nullptr;
    Toggle* m_toggleAccept = nullptr;
    Button* m_btnPolicy = nullptr;
    Button* m_btnOK = nullptr;
    Button* m_btnWithdrawYes = nullptr;
    Button* m_btnWithdrawNo = nullptr;
    std::string m_policyUrl;
};
