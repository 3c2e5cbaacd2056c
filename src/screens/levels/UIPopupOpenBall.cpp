/*
 * Shows a ball's icon and how many balls it adds, then runs the caller's action after the closing
 * animation. The texts are set both on activation and by SetData, so SetTranslate has to cope with
 * there being no ball yet and then writes +0.
 */
#include "screens/levels/UIPopupOpenBall.h"

#include "data/views/BallData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPopupOpenBall, m_imgIcon, m_textTitle, m_textAddBall, m_textExplain, m_btnOK, m_textOK);

void UIPopupOpenBall::OnActivate() {
    Base::OnActivate();
    PlayEffectSound(SOUND_EFFECT_TYPE::RewardPopup);
    FollowLanguage(&UIPopupOpenBall::SetTranslate);
}

void UIPopupOpenBall::SetData(int ballIndex, Action actionClose) {
    m_actionClose = std::move(actionClose);
    m_ballData = Data::Ball::GetBallData(ballIndex);
    m_imgIcon->SetSprite(SpriteManager::GetBallIcon(ballIndex));
    SetTranslate();
}

void UIPopupOpenBall::AddButtonEvent() {
    BindClose(m_btnOK);
}

void UIPopupOpenBall::SetTranslate() {
    SetLabel(m_textTitle, "Normal111");
    SetWords(m_textAddBall, Format("{0} +{1}", Translate("Normal75"), m_ballData ? m_ballData->addBallCount : 0));
    SetLabel(m_textExplain, "Normal154");
    SetLabel(m_textOK, "Normal09");
}

void UIPopupOpenBall::OnCompleteCloseAniamtion() {
    Base::OnCompleteCloseAniamtion();
    // The action is moved out of the member before it runs. If it opens this popup again and
    // SetData stores a new action, that one is kept, and the old one cannot run twice.
    Call(std::exchange(m_actionClose, {}));
}
