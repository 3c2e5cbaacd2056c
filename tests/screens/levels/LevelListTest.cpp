/*
 * Reads the level list as a player sees it and checks its order, its starting row and which
 * buttons respond. The helpers turn the buttons on show into level numbers in reading order, so
 * the tests compare layout by plain lists.
 */
#include <algorithm>

#include "screens/levels/UIPopupLevelList.h"
#include "support/GameTest.h"

namespace {

class LevelListTest : public GameTest {
protected:
    /// The buttons on show in reading order.
    static std::vector<UILevelItem*> ItemsOf(const UIPopupLevelList& list) {
        std::vector<UILevelItem*> items = list.GetNode().GetAll<UILevelItem>();
        std::erase_if(items, [](const UILevelItem* item) { return !item->IsActive(); });
        // Negating y puts the top row first, and x then orders each row from left to right.
        // Buttons of one row must share exactly the same y for this to work.
        std::ranges::sort(items, {}, [](const UILevelItem* item) {
            return std::pair(-item->GetNode().WorldPosition().y, item->GetNode().WorldPosition().x);
        });
        return items;
    }

    static std::vector<int> NumbersOf(const UIPopupLevelList& list) {
        std::vector<int> numbers;
        for (UILevelItem* item : ItemsOf(list)) numbers.push_back(std::stoi(TextOf(*item, "m_textLevel")));
        return numbers;
    }
};

TEST_F(LevelListTest, RunsInASnakeThatEndsWithTheTable) {
    Data::Level::levelDatas.resize(7);
    // Rows hold five levels and alternate in direction, so level 6 stands at the right end of the
    // second row with 7 to its left.
    EXPECT_EQ(NumbersOf(Open<UIPopupLevelList>()), (std::vector{1, 2, 3, 4, 5, 7, 6}));
}

TEST_F(LevelListTest, OpensNearTheLevelToPlay) {
    // Level 53 is in row 10, counting from 0. The list starts one row above it at height 700 and
    // two rows above at 840, and never before row 0.
    EXPECT_EQ(UIPopupLevelList::FirstRowShown(53, 700), 9);
    EXPECT_EQ(UIPopupLevelList::FirstRowShown(53, 840), 8);
    EXPECT_EQ(UIPopupLevelList::FirstRowShown(2, 840), 0);

    for (const int level : {503, 1000}) {
        SkipLevels(level - 1);
        EXPECT_EQ(std::ranges::count(NumbersOf(Open<UIPopupLevelList>()), level), 1);
        UI().CloseAllPopup();
    }
}

TEST_F(LevelListTest, OnlyAnUnlockedLevelCanBePicked) {
    // Level 1 is now cleared, level 2 open and level 3 locked. The locked one is tapped first,
    // while the list must stay on top.
    SkipLevels(1);
    const std::vector<UILevelItem*> items = ItemsOf(Open<UIPopupLevelList>());
    Tap(*items[2], "m_btnLevel");
    EXPECT_EQ(TopPopup(), "UIPopupLevelList");
    Tap(*items[1], "m_btnLevel");
    EXPECT_EQ(TopPopup(), "UIPopupReady");
    EXPECT_EQ(Data::Ingame::level, 2);
}

}  // namespace
