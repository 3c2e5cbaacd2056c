/*
 * Draws a booster button from its item, its lock and the level's free item. The owner hands over
 * item, lock and click action together; later changes of stock or free item rerun the SetData
 * without arguments, which recomputes everything shown.
 */
#include "stage/hud/UIIngameItem.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/ItemController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Shine.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

namespace {

constexpr Color kFreeCountColor = Color::Hex(0xA8EA33);

}  // namespace

REGISTER_COMPONENT(UIIngameItem, m_btnClick, m_imgIcon, m_effectShiny, m_objCount, m_textCount, m_objFree, m_imgFreePad,
                   m_textFree, m_objLock, m_spriteFreePad, m_spriteUsePad);

void UIIngameItem::OnActivate() {
    Listen(Controller::Ingame::m_eventChangeFreeItem, [this] { SetData(); });
    Listen(Controller::Item::m_eventChangeItemCount, [this] { SetData(); });
    FollowLanguage(&UIIngameItem::SetTranslate);
    Bind(m_btnClick, &UIIngameItem::OnClick, Click::Silent);
}

void UIIngameItem::OnClick() {
    if (m_itemData && !m_isLock) m_actionClick(*m_itemData);
}

void UIIngameItem::SetData(const ItemData& itemData, bool isLock, ClickAction actionClick) {
    m_itemData = &itemData;
    m_isLock = isLock;
    m_actionClick = std::move(actionClick);
    SetData();
}

void UIIngameItem::SetData() {
    // The listeners may fire before the owner has supplied an item.
    if (!m_itemData) return;
    const int stock = m_itemData->saveData->count;
    // One of stock, offer and lock is on show. Unlocked and not free, a stock of 3 shows the
    // count, and a stock of 0 shows the offer on m_spriteUsePad. A free item shows the offer on
    // m_spriteFreePad, whatever its stock.
    const bool showsStock = !IsFree() && stock > 0;
    m_imgIcon->SetSprite(SpriteManager::GetItem(m_itemData->type));
    m_imgIcon->SetNativeSize();
    m_textCount->SetNumber(stock);
    m_objCount->SetActive(showsStock && !m_isLock);
    m_objFree->SetActive(!showsStock && !m_isLock);
    m_imgFreePad->SetSprite(IsFree() ? m_spriteFreePad : m_spriteUsePad);
    m_objLock->SetActive(m_isLock);
    // The label's key depends on IsFree, so it has to be refreshed with the data and not just on a
    // language change.
    SetTranslate();
}

void UIIngameItem::SetTranslate() {
    SetLabel(m_textFree, IsFree() ? "Normal56" : "Normal20");
}

void UIIngameItem::ShineIfInStock() {
    if (m_itemData && m_itemData->saveData->count > 0) m_effectShiny->Play();
}

Color UIIngameItem::GetItemCountColor() const {
    return IsFree() ? kFreeCountColor : Color::White();
}

bool UIIngameItem::IsFree() const {
    return m_itemData && Data::Ingame::IsFreeItem(m_itemData->type);
}
