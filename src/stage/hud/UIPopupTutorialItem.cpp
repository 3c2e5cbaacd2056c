/*
 * Fills the tutorial dialog from a booster's data and remembers that data, so that the OK button
 * can later point at the same booster.
 */
#include "stage/hud/UIPopupTutorialItem.h"

#include "data/views/IngameData.h"
#include "data/views/ItemData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "stage/hud/UIPopupTutorialFocusItem.h"

REGISTER_COMPONENT(UIPopupTutorialItem, m_imgItemIcon, m_objFreeOnce, m_objFreeInfinite);

void UIPopupTutorialItem::SetData(ITEM_TYPE type) {
    m_itemData = Data::Item::GetItemData(type);
    m_imgItemIcon->SetSprite(SpriteManager::GetItem(type));
    m_imgItemIcon->SetNativeSize();
    SetTranslate(m_itemData->name, m_itemData->explain, "Normal132");

    // Any count other than 1 is shown as unlimited. Without free item information the "once" mark
    // is shown.
    const bool isInfinite = Data::Ingame::freeItemInfo && Data::Ingame::freeItemInfo->count != 1;
    m_objFreeOnce->SetActive(!isInfinite);
    m_objFreeInfinite->SetActive(isInfinite);
}

void UIPopupTutorialItem::PointAtButton(UIPopupTutorialFocusItem& focus) const {
    // Until SetData has run there is no booster to point at.
    if (m_itemData) focus.SetData(m_itemData->type);
}
