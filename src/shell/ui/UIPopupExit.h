/*
 * Declares a dialog that ends the application on Yes and rewrites its labels whenever the language
 * changes while it is open.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// Asks whether to quit.
class UIPopupExit : public PopupBaseAnimation {
    COMPONENT(UIPopupExit, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    // FollowLanguage calls this without arguments.
    void SetTranslate();
    void OnClickYes();

    Text* m_textTitle = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnYes = nullptr;
    Text* m_textYes = nullptr;
    Button* m_btnNo = nullptr;
    Text* m_textNo = nullptr;
    Node* m_transRootUIGem = nullptr;
};
