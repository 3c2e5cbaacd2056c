/*
 * Declares a button that keeps a pointer to its item and a click action, so that it can redraw
 * itself and answer clicks without asking its owner.
 */
#pragma once

#include "engine/core/Color.h"
#include "shell/ui/UIWidget.h"

class Shine;
struct ItemData;

/// A booster's button on the bottom bar: with its stock, on offer, or locked.
class UIIngameItem : public UIWidget {
    COMPONENT(UIIngameItem, UIWidget)

public:
    using ClickAction = std::function<void(const ItemData&)>;

    void SetData(const ItemData& itemData, bool isLock, ClickAction actionClick);
    void ShineIfInStock();
    Color GetItemCountColor() const;

private:
    void OnActivate() override;
    void OnClick();
    void SetData();
    void SetTranslate();
    bool IsFree() const;

    Button* m_btnClick = nullptr;
    Image* m_imgIcon = nullptr;
    Shine* m_effectShiny = nullptr;
    Node* m_objCount = nullptr;
    Text* m_textCount = nullptr;
    Node* m_objFree = nullptr;
    Image* m_imgFreePad = nullptr;
    Text* m_textFree = nullptr;
    Node* m_objLock = nullptr;
    const Sprite* m_spriteFreePad = nullptr;
    const Sprite* m_spriteUsePad = nullptr;

    ClickAction m_actionClick;
    // Not owned, so the item must outlive the button's use of it. While this is null, clicks,
    // redraws and the shine do nothing.
    const ItemData* m_itemData = nullptr;
    bool m_isLock = false;
};
