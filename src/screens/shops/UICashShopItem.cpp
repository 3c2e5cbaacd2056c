/*
 * Fills a row with a pack of cash and reports a tap on it together with that pack. SetData keeps
 * the address of the pack, which must therefore outlive its use by the row.
 */
#include "screens/shops/UICashShopItem.h"

#include "data/views/CashShopData.h"
#include "engine/render/Sprite.h"
#include "shell/ui/Screens.h"

namespace {

constexpr Vec2 kCashAlone{-70, 0};
constexpr Vec2 kCashAboveBonus{-70, 20};

}  // namespace

REGISTER_COMPONENT(UICashShopItem, m_btnCash, m_imgPack, m_textCash, m_textBonus, m_textPrice, m_spritePacks);

void UICashShopItem::OnActivate() {
    FollowLanguage(&UICashShopItem::SetTranslate);
    Bind(m_btnCash, [this] {
        // A tap before the first SetData has no pack to report and does nothing.
        if (m_shopData) Call(m_actionClick, *m_shopData);
    });
}

void UICashShopItem::SetData(const CashShopData& shopData, OnClick actionClick) {
    m_shopData = &shopData;
    m_actionClick = std::move(actionClick);

    const bool hasBonus = shopData.bonus > 0;
    // The index is capped at the last sprite: with 5 sprites, pack 7 shows number 4. At least one
    // sprite is required.
    m_imgPack->SetSprite(m_spritePacks[std::min<size_t>(shopData.index, m_spritePacks.size() - 1)]);
    m_textCash->SetText(Format("{0:#,0}", shopData.cash));
    m_textCash->GetNode().SetLocalPosition(hasBonus ? kCashAboveBonus : kCashAlone);
    m_textPrice->SetText(Format("{0:#,0}", shopData.price));
    m_textBonus->SetActive(hasBonus);
    SetTranslate();
}

void UICashShopItem::SetTranslate() {
    // The language may be followed before a pack is set.
    if (m_shopData) SetWords(m_textBonus, Format("[{0:#,0} {1}]", m_shopData->bonus, Translate("Normal22")));
}
