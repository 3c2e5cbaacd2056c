/*
 * Declares the purchase question, which leaves the buying itself to the OnBuy callback.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

struct PlaceItemData;

/// Asks whether to buy a decoration of the current place.
class UIPopupBuyPlaceItem : public PopupBaseAnimation {
    COMPONENT(UIPopupBuyPlaceItem, PopupBaseAnimation)

public:
    using OnBuy = std::function<void(const PlaceItemData&)>;

    // Has to be called before the buy button can be used, since that button passes the item on.
    void SetData(const PlaceItemData& placeItemData, OnBuy actionBuy);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void OnClickBuy();

    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Image* m_imgIcon = nullptr;
    Text* m_textContents = nullptr;
    Button* m_btnBuy = nullptr;
    Text* m_textCash = nullptr;
    Text* m_textBuy = nullptr;

    // Not owned: the item must outlive the popup. Null until SetData.
    const PlaceItemData* m_placeItemData = nullptr;
    OnBuy m_actionBuy;
};
