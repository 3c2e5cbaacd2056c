#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UICashShopItem;
struct CashShopData;

/// Sells packs of cash for coins.
class UIPopupCashShop : public PopupBaseAnimation {
    COMPONENT(UIPopupCashShop, PopupBaseAnimation)

public:
    /// Fills the rows. Every opening does so by itself.
    void SetData();

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    static void CallbackBuyCash(const CashShopData& shopData);

    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Node* m_transRootCash = nullptr;

    std::vector<UICashShopItem*> m_arrayCashItem;
};
