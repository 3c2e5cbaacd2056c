#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIShopCoin;
struct ShopData;

/// The coin shop. It stops the game's clock, so that it can be opened in the middle of a level.
class UIPopupShop : public PopupBaseAnimation {
    COMPONENT(UIPopupShop, PopupBaseAnimation)

public:
    /// Builds the rows, the first time. Every opening does so by itself.
    void SetData();

private:
    GameTime UseOfGameTime() const override { return GameTime::Stops; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void CallbackClickItem(const ShopData& shopData);
    void OnClickClose();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnBack = nullptr;
    Node* m_transRootItem = nullptr;

    std::vector<UIShopCoin*> m_arrayShopCoin;
};
