/*
 * Fills one row of a pass with its level, a lock and two reward cells, handing each cell its own
 * click action. The level is kept so that a change of language can rebuild the label without the
 * row's data.
 */
#include "screens/pass/UIPassItem.h"

#include "data/views/PassData.h"
#include "screens/pass/UIPassFreeReward.h"
#include "screens/pass/UIPassPayReward.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPassItem, m_textLevel, m_objLock, m_premiumReward, m_freeReward);

void UIPassItem::OnActivate() {
    FollowLanguage(&UIPassItem::SetTranslate);
}

void UIPassItem::SetData(const PassData& passData, int lastClearLevel, bool isPurchased,
                         UIPassReward::OnClick actionClickPremium, UIPassReward::OnClick actionClickFree) {
    m_level = passData.level;
    // The label contains the level, so this has to follow the assignment above.
    SetTranslate();
    // With level 9 cleared last, level 10 is locked; clearing 10 itself unlocks it.
    m_objLock->SetActive(lastClearLevel < passData.level);
    m_premiumReward->SetData(passData, isPurchased, lastClearLevel, std::move(actionClickPremium));
    m_freeReward->SetData(passData, lastClearLevel, std::move(actionClickFree));
}

void UIPassItem::SetTranslate() {
    SetLabel(m_textLevel, "Normal34", m_level);
}
