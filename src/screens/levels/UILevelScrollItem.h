#pragma once

#include "screens/levels/UILevelItem.h"

/// A row of the level list: five levels on a stretch of the winding road.
class UILevelScrollItem : public Component {
    COMPONENT(UILevelScrollItem, Component)

public:
    static constexpr int kLevelCount = 5;
    /// In the order of play. A place past the last level holds nothing.
    using Levels = std::array<const LevelData*, kLevelCount>;

    void SetData(const Levels& levels, const UILevelItem::ActionLevel& actionSelectLevel, bool isLeftToRight,
                 bool isLastRow);

private:
    /// From left to right.
    std::array<UILevelItem*, kLevelCount> m_arrayLevelItem{};
    /// Laid out for a row that runs to the right.
    Node* m_transRoad = nullptr;
    Node* m_objBendIn = nullptr;
    Node* m_objBendOut = nullptr;
};
