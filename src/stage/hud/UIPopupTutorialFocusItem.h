#pragma once

#include <vector>

#include "data/enums/ItemEnums.h"
#include "shell/ui/PopupBase.h"

/// A hand and a light on a button of the bottom bar, and a word about it. The stage under it stays playable.
class UIPopupTutorialFocusItem : public PopupBase {
    COMPONENT(UIPopupTutorialFocusItem, PopupBase)

public:
    static constexpr Backdrop kBackdrop{0, false, true};

    void SetData(ITEM_TYPE type);
    void SetSplash();

private:
    void OnActivate() override;
    void Point(const Node* shownHand, std::string_view hintKey);

    Button* m_btnClose = nullptr;
    Text* m_textHint = nullptr;
    /// The words' bubble, kept on the screen over the lit button, and its tail, which points down at it.
    Node* m_rectHint = nullptr;
    Node* m_objHintTail = nullptr;
    /// By ITEM_TYPE.
    std::vector<Node*> m_objHands;
    Node* m_objSplashHand = nullptr;
};
