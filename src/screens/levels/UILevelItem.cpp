/*
 * Dresses one button of the level list from a level's data and its save. The click handler is
 * bound on activation but reads the level and action stored by SetData, so a reused button reports
 * whichever level it was given last.
 */
#include "screens/levels/UILevelItem.h"

#include "data/views/LevelData.h"
#include "engine/render/Sprite.h"
#include "shell/ui/Screens.h"
#include "shell/ui/Tint.h"

REGISTER_COMPONENT(UILevelItem, m_btnLevel, m_imgPad, m_objComplete, m_objOpen, m_arrayLocked, m_arrayStars,
                   m_textLevel, m_imgEventMapIcon, m_spritePadNormal, m_spritePadEvent);

void UILevelItem::OnActivate() {
    Bind(m_btnLevel, [this] {
        // SetData stores the level and the action together, so an action that is set means there
        // is also a level to pass.
        if (m_actionClickLevel) m_actionClickLevel(*m_levelData);
    });
}

void UILevelItem::SetData(const LevelData& levelData, ActionLevel actionClickLevel) {
    m_levelData = &levelData;
    m_actionClickLevel = std::move(actionClickLevel);

    const bool isEvent = levelData.mission != MISSION_TYPE::BRICK;
    m_textLevel->SetNumber(levelData.level);
    m_imgPad->SetSprite(isEvent ? m_spritePadEvent : m_spritePadNormal);
    m_imgEventMapIcon->SetActive(isEvent);

    const SaveLevel& saved = *levelData.saveData;
    const bool isLocked = saved.state == LOCK_STATE::CLOSE;
    const Color tint = DimmedIf(isLocked);
    m_imgPad->SetColor(tint);
    m_textLevel->SetColor(tint);
    m_imgEventMapIcon->SetColor(tint);
    m_btnLevel->SetInteractable(!isLocked);
    for (Node* cover : m_arrayLocked) cover->SetActive(isLocked);
    m_objComplete->SetActive(saved.state == LOCK_STATE::COMPLETE);
    m_objOpen->SetActive(saved.state == LOCK_STATE::OPEN);
    // With two stars saved, places 0 and 1 light up and place 2 is switched off. Switching off
    // matters because the button may have shown another level before.
    for (int i = 0; i < std::ssize(m_arrayStars); ++i) m_arrayStars[i]->SetActive(i < saved.star);
}
