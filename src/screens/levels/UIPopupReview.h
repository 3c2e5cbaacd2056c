/*
 * Declares a popup whose two buttons both close it; one of them opens the store link first.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// Asks for a review in the store.
class UIPopupReview : public PopupBaseAnimation {
    COMPONENT(UIPopupReview, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void OnClickYes();

    // OnActivate puts the gem counter under this node.
    Node* m_transRootGem = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnLater = nullptr;
    Text* m_textLater = nullptr;
    Button* m_btnYes = nullptr;
    Text* m_textYes = nullptr;
};
