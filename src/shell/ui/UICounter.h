#pragma once

#include "shell/ui/UIWidget.h"

/// Whether a counter opens its shop.
enum class ShopButton { Off, On };

/// A balance that keeps itself up to date, and is a button to the shop that sells more.
class UICounter : public UIWidget {
    COMPONENT(UICounter, UIWidget)

public:
    void SetShopButton(bool isActive);

protected:
    /// The counter under `root`, which is built from the template `className` when there is none yet.
    static UICounter* FindOrBuild(std::string_view className, Node* root, ShopButton shopButton);

    void OnActivate() override;
    virtual void OnClickShop() = 0;

private:
    Button* m_btnShop = nullptr;
    Node* m_objPlus = nullptr;
};
