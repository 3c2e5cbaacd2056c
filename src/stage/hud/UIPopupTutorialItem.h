/*
 * Adds a booster's icon and two marks for how often it is free to the tutorial dialog.
 */
#pragma once

#include "data/enums/ItemEnums.h"
#include "stage/hud/UIPopupTutorial.h"

struct ItemData;

/// Presents the booster that a level gives away.
class UIPopupTutorialItem : public UIPopupTutorial {
    COMPONENT(UIPopupTutorialItem, UIPopupTutorial)

public:
    void SetData(ITEM_TYPE type);

private:
    void PointAtButton(UIPopupTutorialFocusItem& focus) const override;

    Image* m_imgItemIcon = nullptr;
    Node* m_objFreeOnce = nullptr;
    Node* m_objFreeInfinite = nullptr;
    // Null until SetData, and then read again when OK is clicked.
    const ItemData* m_itemData = nullptr;
};
