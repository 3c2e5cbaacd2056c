/*
 * Shows a coin reward and reports clicks on it. SetData stores the reward's data and the action,
 * and the button bound in OnActivate ignores clicks until that data is there.
 */
#include "screens/shops/UIShopCoin.h"

#include "data/views/ShopData.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIShopCoin, m_btnClick, m_textCoinCount, m_objAds, m_textFree);

void UIShopCoin::OnActivate() {
    FollowLanguage([this] { SetLabel(m_textFree, "Normal20"); });
    Bind(m_btnClick, [this] {
        if (m_shopData) Call(m_actionClick, *m_shopData);
    });
}

void UIShopCoin::SetData(const ShopData& shopData, OnClick actionClick) {
    m_shopData = &shopData;
    m_actionClick = std::move(actionClick);
    m_objAds->SetActive(true);
    m_textFree->SetActive(true);
    m_textCoinCount->SetNumber(shopData.reward);
}
