/*
 * Lights one hand and places the hint over it. SetData and SetSplash differ only in the hand and
 * the text that they hand to Point, which hides all the other hands.
 */
#include "stage/hud/UIPopupTutorialFocusItem.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupTutorialFocusItem, m_btnClose, m_textHint, m_rectHint, m_objHintTail, m_objHands,
                   m_objSplashHand);

namespace {

/// Between the bubble's side and the frame's.
constexpr float kHintMargin = 16;
/// Keeps the tail off the bubble's round corners.
constexpr float kTailInset = 36;

}  // namespace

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

    const float handX = shownHand->AnchoredPosition().x;
    const float halfWidth = m_rectHint->Size().x / 2;
    // With a frame 720 wide and a bubble 400 wide, the reach is 360 - 200 - 16 = 144. A bubble too
    // wide for the frame gets 0 and stays centred, and the clamp's bounds stay in order.
    const float reach = std::max(0.0f, Screen::kDesignSize.x / 2 - halfWidth - kHintMargin);
    const Vec2 hint = m_rectHint->AnchoredPosition();
    m_rectHint->SetAnchoredPosition({std::clamp(handX, -reach, reach), hint.y});
    const float tailReach = halfWidth - kTailInset;
    // The tail is placed relative to the bubble, so it makes up for the clamping: a hand at 250
    // and a bubble at 144 put it at 106.
    const float tailX = std::clamp(handX - m_rectHint->AnchoredPosition().x, -tailReach, tailReach);
    m_objHintTail->SetAnchoredPosition({tailX, m_objHintTail->AnchoredPosition().y});
    FollowLanguage([this, hintKey] { SetLabel(m_textHint, hintKey); });
}
