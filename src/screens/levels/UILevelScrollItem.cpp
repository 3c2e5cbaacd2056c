/*
 * Fills one row of the level list and shapes its road, mirroring both when the row runs to the
 * left.
 */
#include "screens/levels/UILevelScrollItem.h"

#include "data/views/LevelData.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UILevelScrollItem, m_arrayLevelItem, m_transRoad, m_objBendIn, m_objBendOut);

void UILevelScrollItem::SetData(const Levels& levels, const UILevelItem::ActionLevel& actionSelectLevel,
                                bool isLeftToRight, bool isLastRow) {
    for (int i = 0; i < kLevelCount; ++i) {
        // The items are stored by place on screen and the levels by order of play. On a leftward
        // row holding levels 6 to 10, level 6 goes to item 4 and level 10 to item 0.
        UILevelItem* item = m_arrayLevelItem[isLeftToRight ? i : kLevelCount - 1 - i];
        item->SetActive(levels[i] != nullptr);
        if (levels[i]) item->SetData(*levels[i], actionSelectLevel);
    }

    const bool isFirstRow = levels.front() && levels.front()->level == 1;
    m_transRoad->SetScale(Vec3(isLeftToRight ? 1 : -1, 1, 1));
    m_objBendIn->SetActive(!isFirstRow);
    m_objBendOut->SetActive(!isLastRow);
}
