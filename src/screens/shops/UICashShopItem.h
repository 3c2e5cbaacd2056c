#pragma once

#include <vector>

#include "shell/ui/UIWidget.h"

struct CashShopData;

/// A row of the cash shop: a pack of cash for coins.
class UICashShopItem : public UIWidget {
    COMPONENT(UICashShopItem, UIWidget)

public:
    using OnClick = std::function<void(const CashShopData&)>;

    void SetData(const CashShopData& shopData, OnClick actionClick);

private:
    void OnActivate() override;
    void SetTranslate();

    Button* m_btnCash = nullptr;
    Image* m_imgPack = nullptr;
    Text* m_textCash = nullptr;
    Text* m_textBonus = nullptr;
    Text* m_textPrice = nullptr;
    /// By the pack's index. The last one serves all further packs.
    std::vector<const Sprite*> m_spritePacks;

    const CashShopData* m_shopData = nullptr;
    OnClick m_actionClick;
};
