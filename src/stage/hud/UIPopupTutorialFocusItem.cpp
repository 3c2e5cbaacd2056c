#include "stage/hud/UIPopupTutorialFocusItem.h"

#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupTutorialFocusItem, m_btnClose, m_textHint, m_objHands, m_objSplashHand);

void UIPopupTutorialFocusItem::OnActivate() {
    BindWithBackKey(m_btnClose, [this] { UIManager::Instance().ClosePopup(this); });
}

void UIPopupTutorialFocusItem::SetData(ITEM_TYPE type) {
    Point(m_objHands.at(static_cast<size_t>(type)), "Normal132");
}

void UIPopupTutorialFocusItem::SetSplash() {
    Point(m_objSplashHand, "Normal131");
}

void UIPopupTutorialFocusItem::Point(const Node* shownHand, std::string_view hintKey) {
    for (Node* hand : m_objHands) hand->SetActive(hand == shownHand);
    m_objSplashHand->SetActive(m_objSplashHand == shownHand);
    FollowLanguage([this, hintKey] { SetLabel(m_textHint, hintKey); });
}
