#pragma once

#include <vector>

#include "data/enums/ItemEnums.h"
#include "shell/ui/PopupBase.h"

/// A hand that points at a button of the bottom bar. The stage under it stays playable.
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
    /// By ITEM_TYPE.
    std::vector<Node*> m_objHands;
    Node* m_objSplashHand = nullptr;
};
