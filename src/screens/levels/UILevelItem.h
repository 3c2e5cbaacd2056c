/*
 * Declares the button that shows one level and passes a click on it to an action supplied by its
 * owner.
 */
#pragma once

#include <array>
#include <functional>

#include "shell/ui/UIWidget.h"

struct LevelData;

/// One level's button on the level list.
class UILevelItem : public UIWidget {
    COMPONENT(UILevelItem, UIWidget)

public:
    using ActionLevel = std::function<void(const LevelData&)>;

    void SetData(const LevelData& levelData, ActionLevel actionClickLevel);

private:
    void OnActivate() override;

    Button* m_btnLevel = nullptr;
    Image* m_imgPad = nullptr;
    Node* m_objComplete = nullptr;
    Node* m_objOpen = nullptr;
    std::vector<Node*> m_arrayLocked;
    std::array<Node*, 3> m_arrayStars{};
    Text* m_textLevel = nullptr;
    Image* m_imgEventMapIcon = nullptr;
    const Sprite* m_spritePadNormal = nullptr;
    const Sprite* m_spritePadEvent = nullptr;

    ActionLevel m_actionClickLevel;
    // Not owned. SetData keeps the address of the level it is given, so that level must stay alive
    // and in place for as long as the button can be clicked.
    const LevelData* m_levelData = nullptr;
};
