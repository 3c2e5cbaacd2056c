/*
 * Lays the levels out in rows for a recycling list and opens on the level that
 * GetLastOpenLevelData returns. Each activation rebuilds the rows, reloads the list and then
 * jumps, while the delegate set in OnCreate reads those rows whenever a cell is asked for. Picking
 * an unlocked level makes it the current one and opens the ready popup.
 */
#include "screens/levels/UIPopupLevelList.h"

#include "data/board/Board.h"
#include "data/controllers/IngameController.h"
#include "data/views/LevelData.h"
#include "engine/ui/RecyclingList.h"
#include "screens/levels/UIPopupReady.h"
#include "shell/ui/Screens.h"

namespace {

constexpr int kLevelsPerRow = UILevelScrollItem::kLevelCount;
constexpr float kRowHeight = 130;
// More than a row's height, which leaves the level to play a little above the middle of the view.
constexpr float kCentringRowHeight = 140;

int RowsUpTo(int level) {
    // Rounds up to whole rows: level 5 gives 1 and level 6 gives 2. With a count of 0, -1 / 5
    // truncates to 0, so there is still one row.
    return (level - 1) / kLevelsPerRow + 1;
}

void SelectLevel(const LevelData& levelData) {
    if (levelData.saveData->state == LOCK_STATE::CLOSE) return;
    Controller::Ingame::SetLevel(levelData.level);
    OpenPopup<UIPopupReady>();
}

}  // namespace

REGISTER_COMPONENT(UIPopupLevelList, m_textTitle, m_btnClose, scroller);

int UIPopupLevelList::FirstRowShown(int level, float viewLength) {
    // Steps back from the level's row by about half a view. Level 42 is in the ninth row, and a
    // view 840 long takes off 840 / 140 / 2 = 3, so index 6 is on top and the level's own row,
    // index 8, lies two below it. Near the start the result is held at 0.
    return std::max(0, RowsUpTo(level) - Board::RoundHalfToEven(viewLength / kCentringRowHeight / 2));
}

void UIPopupLevelList::OnCreate() {
    Base::OnCreate();
    scroller->SetDelegate({.cellCount = [this] { return static_cast<int>(m_arrayLevelDatas.size()); },
                           .cellSize = [](int) { return kRowHeight; },
                           .cellView = [this](int row) { return GetCellView(row); }});
}

void UIPopupLevelList::OnActivate() {
    Base::OnActivate();
    FollowLanguage([this] { SetLabel(m_textTitle, "Normal23"); });
    SetLevelDatas();
    scroller->Reload();
    scroller->JumpTo(FirstRowShown(Data::Level::GetLastOpenLevelData()->level, scroller->GetNode().Size().y));
}

void UIPopupLevelList::AddButtonEvent() {
    BindClose(m_btnClose);
}

void UIPopupLevelList::SetLevelDatas() {
    m_arrayLevelDatas.resize(RowsUpTo(static_cast<int>(Data::Level::levelDatas.size())));
    int level = 0;
    for (UILevelScrollItem::Levels& row : m_arrayLevelDatas) {
        // Level numbers start at 1, hence the increment before the lookup. With 12 levels there
        // are three rows, and the last one also asks for 13 to 15, places that are meant to hold
        // nothing.
        for (const LevelData*& levelData : row) levelData = Data::Level::GetLevelData(++level);
    }
}

Component* UIPopupLevelList::GetCellView(int row) {
    auto* cell = scroller->TakeCell<UILevelScrollItem>();
    const bool isLastRow = row + 1 == std::ssize(m_arrayLevelDatas);
    // Rows alternate in direction, so the end of one lies on the same side as the start of the
    // next and the road can join them.
    if (cell) cell->SetData(m_arrayLevelDatas[row], SelectLevel, /*isLeftToRight=*/row % 2 == 0, isLastRow);
    return cell;
}
