#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIShopBall;
struct BallData;

/// Lists the balls, to be bought and chosen. It opens in the middle of a level, so it stops the game's clock.
class UIPopupBallShop : public PopupBaseAnimation {
    COMPONENT(UIPopupBallShop, PopupBaseAnimation)

private:
    GameTime UseOfGameTime() const override { return GameTime::Stops; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void SetBalls();
    void CallbackClickBall(const BallData& ballData);
    void OfferBall(const BallData& ballData);
    void BuyBall(const BallData& ballData);
    void SelectBall(const BallData& ballData);

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnBack = nullptr;
    Node* m_transRootBallItem = nullptr;

    std::vector<UIShopBall*> m_arrayBalls;
};
