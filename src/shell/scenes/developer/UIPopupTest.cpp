/*
 * Lets a developer pick a level and mark everything up to it as cleared. The buttons change
 * m_level through SetLevel, which keeps it in range and on display. Nothing is written to the
 * levels until Yes, which updates their save records and reloads the lobby. Another button adds
 * boosters at once.
 */
#if CAROM_DEVELOPER
#include "data/controllers/ItemController.h"
#include "data/views/ConstData.h"
#include "data/views/LevelData.h"
#include "shell/scenes/SceneLobby.h"
#include "shell/ui/PopupBaseAnimation.h"
#include "shell/ui/Screens.h"

/// For developers: skips levels and hands out boosters. Nothing in the game opens it.
class UIPopupTest : public PopupBaseAnimation {
    COMPONENT(UIPopupTest, PopupBaseAnimation)

    static constexpr int kLevelStep = 10;
    static constexpr int kBoosterCount = 100;

    void OnActivate() override {
        Base::OnActivate();
        SetLevel(Data::Level::GetLastClearLevel());
    }

    void AddButtonEvent() override {
        BindClose(m_btnClose);
        Bind(m_btnLess, [this] { SetLevel(m_level - 1); });
        // Up goes in tens and down in ones, so any level is within reach: 27 is three steps up
        // from 0 and three down.
        Bind(m_btnMore, [this] { SetLevel(m_level + kLevelStep); });
        Bind(m_btnYes, &UIPopupTest::OnClickYes);
        Bind(m_btnItem, [] { Controller::Item::AddItem(ITEM_TYPE::REMOVE_LASTLINE, kBoosterCount); });
    }

    void SetLevel(int level) {
        // The clamp lets the buttons pass any number. Less at 0 stays at 0, and with 100 levels
        // More at 95 stops at 100.
        m_level = std::clamp(level, 0, ConstData::levelCount);
        m_textLevel->SetNumber(m_level);
    }

    void OnClickYes() {
        for (const LevelData& level : Data::Level::levelDatas) {
            if (level.level <= m_level) level.saveData->state = LOCK_STATE::COMPLETE;
            // With m_level 20, levels 1 to 20 are COMPLETE, 21 is OPEN and those after it keep
            // their state. At the last level no number matches, so none is opened.
            if (level.level == m_level + 1) level.saveData->state = LOCK_STATE::OPEN;
        }
        Close();
        UIManager::Instance().SetScene<SceneLobby>();
    }

    Text* m_textLevel = nullptr;
    Button* m_btnLess = nullptr;
    Button* m_btnMore = nullptr;
    Button* m_btnYes = nullptr;
    Button* m_btnItem = nullptr;
    Button* m_btnClose = nullptr;
    int m_level = 0;
};

REGISTER_COMPONENT(UIPopupTest, m_textLevel, m_btnLess, m_btnMore, m_btnYes, m_btnItem, m_btnClose);
#endif
