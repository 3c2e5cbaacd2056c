/*
 * Declares the row that offers coins and tells its owner when it is clicked.
 */
#pragma once

#include "shell/ui/UIWidget.h"

struct ShopData;

/// A row of the coin shop: coins for an advertisement.
class UIShopCoin : public UIWidget {
    COMPONENT(UIShopCoin, UIWidget)

public:
    using OnClick = std::function<void(const ShopData&)>;

    // Keeps the address of shopData, which must stay valid while the row can be clicked.
    void SetData(const ShopData& shopData, OnClick actionClick);

private:
    void OnActivate() override;

    Button* m_btnClick = nullptr;
    Text* m_textCoinCount = nullptr;
    Node* m_objAds = nullptr;
    Text* m_textFree = nullptr;

    const ShopData* m_shopData = nullptr;
    OnClick m_actionClick;
};
