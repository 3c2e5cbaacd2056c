/*
 * Lists the balls and lets the player buy or select one while the game's time stands still. A tap
 * goes to CallbackClickBall, which offers a ball that is for sale and selects one that is owned. A
 * purchase runs from OfferBall through a notice to BuyBall and ends in SelectBall, which also
 * redraws the rows.
 */
#include "screens/shops/UIPopupBallShop.h"

#include "data/controllers/ShopController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Time.h"
#include "screens/shops/UIPopupGetItem.h"
#include "screens/shops/UIPopupShop.h"
#include "screens/shops/UIShopBall.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"
#include "shell/ui/UIPopupNotice.h"

REGISTER_COMPONENT(UIPopupBallShop, m_transRootUIGem, m_textTitle, m_btnBack, m_transRootBallItem);

void UIPopupBallShop::OnActivate() {
    Base::OnActivate();
    Time::SetScale(0);
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
    SetBalls();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal75"); });
}

void UIPopupBallShop::AddButtonEvent() {
    BindClose(m_btnBack);
}

void UIPopupBallShop::OnDeactivate() {
    Base::OnDeactivate();
    // Sets normal speed, whatever the scale was before the popup opened.
    Time::SetScale(1);
}

void UIPopupBallShop::SetBalls() {
    ShowRows(m_arrayBalls, m_transRootBallItem, Data::Ball::ballDatas, Callback(&UIPopupBallShop::CallbackClickBall));
}

void UIPopupBallShop::CallbackClickBall(const BallData& ballData) {
    const BALL_STATE state = ballData.saveData->state;
    // A ball in another state than these two ignores the tap, without a sound.
    if (state == BALL_STATE::OPEN) {
        OfferBall(ballData);
    } else if (state == BALL_STATE::GET) {
        PlayEffectSound(SOUND_EFFECT_TYPE::button);
        SelectBall(ballData);
    }
}

void UIPopupBallShop::OfferBall(const BallData& ballData) {
    // Having exactly the price is enough: at 300, a balance of 299 leads to the coin shop instead.
    if (Data::User::Saved().coin < ballData.price) {
        PlayEffectSound(SOUND_EFFECT_TYPE::button);
        OpenPopup<UIPopupShop>();
        return;
    }
    PlayEffectSound(SOUND_EFFECT_TYPE::RewardPopup);
    OpenPopup<UIPopupNotice>(/*isOK=*/false, Translate("Normal57"), Translate("Normal58"),
                             Callback([this, &ballData] { BuyBall(ballData); }));
}

void UIPopupBallShop::BuyBall(const BallData& ballData) {
    PlayEffectSound(SOUND_EFFECT_TYPE::RewardPopup);
    // Relies on the balance check in OfferBall. The ball is bought before it is selected, and the
    // rows are redrawn before the popup opens over them.
    Controller::User::AddCoin(-ballData.price);
    Controller::Shop::BuyBall(ballData.index);
    SelectBall(ballData);
    OpenPopup<UIPopupGetItem>(ballData);
}

void UIPopupBallShop::SelectBall(const BallData& ballData) {
    Controller::Shop::SelectBall(ballData.index);
    Controller::Shop::ShowNewOpenBall();
    SetBalls();
}
