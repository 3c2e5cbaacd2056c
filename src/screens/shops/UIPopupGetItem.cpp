/*
 * Shows a ball's icon and its bonus count, and runs the caller's action before closing when the
 * player receives it. The texts are set both from the language hook and from SetData; the bonus
 * line waits until there is a ball.
 */
#include "screens/shops/UIPopupGetItem.h"

#include "data/views/BallData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupGetItem, m_transRootUIGem, m_textTitle, m_imgItem, m_textAddBall, m_btnReceive,
                   m_textReceive);

void UIPopupGetItem::OnActivate() {
    Base::OnActivate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    FollowLanguage(&UIPopupGetItem::SetTranslate);
}

void UIPopupGetItem::AddButtonEvent() {
    BindWithBackKey(m_btnReceive, &UIPopupGetItem::OnClickReceive, Click::Silent);
}

void UIPopupGetItem::SetData(const BallData& ballData, Action actionOK) {
    // Only the address is kept, so the ball data must outlive its use here.
    m_ballData = &ballData;
    m_actionReceive = std::move(actionOK);
    m_imgItem->SetSprite(SpriteManager::GetBallIcon(ballData.index));
    SetTranslate();
}

void UIPopupGetItem::SetTranslate() {
    SetLabel(m_textTitle, "Normal77");
    SetLabel(m_textReceive, "Normal26");
    // An addBallCount of 3 ends the line in "+3".
    if (m_ballData) SetWords(m_textAddBall, Format("{0} +{1}", Translate("Normal75"), m_ballData->addBallCount));
}

void UIPopupGetItem::OnClickReceive() {
    Call(m_actionReceive);
    Close();
}
