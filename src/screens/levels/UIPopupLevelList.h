#pragma once

#include "screens/levels/UILevelScrollItem.h"
#include "shell/ui/PopupBaseAnimation.h"

class RecyclingList;

/// All the levels along a winding road; any that is unlocked can be picked.
class UIPopupLevelList : public PopupBaseAnimation {
    COMPONENT(UIPopupLevelList, PopupBaseAnimation)

public:
    /// The row at the top of a view of that length which opens on `level`.
    static int FirstRowShown(int level, float viewLength);

private:
    void OnCreate() override;
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetLevelDatas();
    Component* GetCellView(int row);

    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    RecyclingList* scroller = nullptr;

    std::vector<UILevelScrollItem::Levels> m_arrayLevelDatas;
};
