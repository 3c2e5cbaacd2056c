/*
 * Draws one ball's card and passes its clicks to the owner. SetData stores the ball and the
 * action, then sets icon, state, alert and texts in one go. Later changes of the language and of
 * the new-ball alert arrive through subscriptions made in OnActivate. A change of the ball's state
 * or selection is not followed here, so the owner has to call SetData again to show it.
 */
#include "screens/shops/UIShopBall.h"

#include "data/controllers/ShopController.h"
#include "engine/render/Sprite.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

namespace {

// Applied to the sprite's native size: a 100 by 50 icon is shown at 80 by 40.
constexpr float kIconScale = 0.8f;

}  // namespace

REGISTER_COMPONENT(UIShopBall, m_btnClick, m_imgIcon, m_imgSelectIcon, m_imgNamePad, m_textAddBall, m_objPrice,
                   m_textPrice, m_textSize, m_arrayObjSize, m_objSelect, m_objSelectIcon, m_objEnable, m_textEnable,
                   m_objLock, m_textLock, m_objNewOpenAlert, m_spriteEnableBuyPad, m_spriteLockUsedPad);

void UIShopBall::OnActivate() {
    FollowLanguage(&UIShopBall::SetTranslate);
    Follow(Controller::Shop::m_eventChangeNewBallAlert, &UIShopBall::SetNewOpenAlert);
    const auto click = [this] {
        if (m_ballData) Call(m_actionClick, *m_ballData);
    };
    Bind(m_btnClick, click, Click::Silent);
}

void UIShopBall::SetData(const BallData& ballData, OnClick actionClick) {
    m_ballData = &ballData;
    m_actionClick = std::move(actionClick);

    // A size of 2 lights the first two pips and switches the others off.
    for (int pip = 0; pip < std::ssize(m_arrayObjSize); ++pip) m_arrayObjSize[pip]->SetActive(pip < ballData.size);
    m_textPrice->SetNumber(ballData.price);
    SetIcon();
    SetState();
    SetNewOpenAlert();
    SetTranslate();
}

void UIShopBall::SetIcon() {
    for (Image* icon : {m_imgIcon, m_imgSelectIcon}) {
        icon->SetSprite(SpriteManager::GetBallIcon(m_ballData->index));
        // Goes back to full size before scaling. Without this, each further SetData would shrink
        // the icon again, to 0.8, then 0.64.
        icon->SetNativeSize();
        icon->GetNode().SetSize(icon->GetNode().Size() * kIconScale);
    }
}

void UIShopBall::SetState() {
    const BALL_STATE state = m_ballData->saveData->state;
    const bool isSelect = m_ballData->saveData->isSelect;
    const bool isInUse = state == BALL_STATE::GET && isSelect;

    // One pad serves both ends, a ball that is still closed and a ball that is selected; the other
    // pad is for balls that can be bought or chosen.
    m_imgNamePad->SetSprite(!isSelect && state != BALL_STATE::CLOSE ? m_spriteEnableBuyPad : m_spriteLockUsedPad);
    m_objSelect->SetActive(isInUse);
    m_objSelectIcon->SetActive(isInUse);
    m_imgIcon->SetActive(!isInUse);
    m_objEnable->SetActive(state == BALL_STATE::GET && !isSelect);
    m_objPrice->SetActive(state == BALL_STATE::OPEN);
    m_objLock->SetActive(state == BALL_STATE::CLOSE);
}

void UIShopBall::SetNewOpenAlert() {
    // The alert event can arrive before SetData, and a card without a ball shows no alert.
    m_objNewOpenAlert->SetActive(m_ballData && m_ballData->isNewOpenBall);
}

void UIShopBall::SetTranslate() {
    if (!m_ballData) return;
    SetWords(m_textAddBall, Format("{0} +{1}", Translate("Normal75"), m_ballData->addBallCount));
    SetWords(m_textLock, Format("{0} {1}", Translate("Normal23"), m_ballData->openLevel));
    SetLabel(m_textEnable, "Normal56");
    SetLabel(m_textSize, "Normal54");
}
