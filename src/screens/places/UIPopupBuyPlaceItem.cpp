/*
 * Shows a decoration with its price and passes a confirmed purchase to the callback given to
 * SetData. It neither checks the cash nor records the purchase; UIPopupPlace does the first before
 * opening it and the second after the callback.
 */
#include "screens/places/UIPopupBuyPlaceItem.h"

#include "data/views/PlaceData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupBuyPlaceItem, m_transRootCoin, m_textTitle, m_btnClose, m_imgIcon, m_textContents, m_btnBuy,
                   m_textCash, m_textBuy);

void UIPopupBuyPlaceItem::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupBuyPlaceItem::SetTranslate);
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
}

void UIPopupBuyPlaceItem::AddButtonEvent() {
    BindClose(m_btnClose);
    Bind(m_btnBuy, &UIPopupBuyPlaceItem::OnClickBuy);
}

void UIPopupBuyPlaceItem::SetData(const PlaceItemData& placeItemData, OnBuy actionBuy) {
    m_placeItemData = &placeItemData;
    m_actionBuy = std::move(actionBuy);
    // The icon is looked up in the current place, so the item must belong to that one.
    m_imgIcon->SetSprite(SpriteManager::GetPlaceItemIcon(Data::Place::GetCurrentData()->type, placeItemData.index));
    m_textCash->SetText(Format("{0:#,0}", placeItemData.price));
    SetTranslate();
}

void UIPopupBuyPlaceItem::SetTranslate() {
    SetLabel(m_textTitle, "Normal99");
    SetLabel(m_textBuy, "Normal137");
    if (m_placeItemData) SetLabel(m_textContents, "Normal239", Translate(m_placeItemData->translate));
}

void UIPopupBuyPlaceItem::OnClickBuy() {
    // The callback runs before the popup closes, so UIPopupPlace has already blocked further taps
    // by the time the catalogue is in front again.
    if (m_actionBuy) m_actionBuy(*m_placeItemData);
    Close();
}
