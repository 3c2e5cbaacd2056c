#pragma once

#include <vector>

#include "data/enums/ItemEnums.h"
#include "shell/ui/PopupBaseAnimation.h"

class UIItemShopItem;
struct ItemData;

/// Sells boosters during a level: singly, as a package, and the one that ran out for an advertisement.
class UIPopupItemShop : public PopupBaseAnimation {
    COMPONENT(UIPopupItemShop, PopupBaseAnimation)

public:
    /// `type` is the booster that the player asked for.
    void SetData(ITEM_TYPE type);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;
    void SetTranslate();
    void CreateItems();
    void ChangeItemCount();

    void OnClickPackage();
    void CallbackBuyItem(const ItemData& itemData);
    void CallbackClickAds(const ItemData&);
    void CallbackCompleteAds();
    Routine FlyAdsItem();
    void GrantAdsItem();
    void SaveAdsItem();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnPackage = nullptr;
    Text* m_textItemPackage = nullptr;
    Text* m_textItemPackagePrice = nullptr;
    Button* m_btnClose = nullptr;
    Node* m_rectTransRootItems = nullptr;
    Image* m_imgAdsEffectIcon = nullptr;
    Node* m_objParticleLanding = nullptr;

    /// One row for each booster, and then the advertisement's.
    std::vector<UIItemShopItem*> m_arrayShopItems;
    ITEM_TYPE m_type{};
    /// The advertisement's two reports, which come in either order.
    bool m_isCompleteAds = false;
    bool m_isCloseAds = false;
    /// The booster has been earned and is not in the stock yet.
    bool m_isAdsItemOwed = false;
};
