/*
 * Declares a page whose parts refresh separately: SetDailyFree and SetPlayTime on their events,
 * SetAchievements on opening.
 */
#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIAchievement;
class UIPlayTimeReward;
struct AchievementData;

/// The free sources of coins on one page: play time, the daily gifts and the missions. No button leads here.
class UIPopupGetCoin : public PopupBaseAnimation {
    COMPONENT(UIPopupGetCoin, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;

    void SetTranslate();
    // Also called by SetTranslate, so it must stay harmless to repeat.
    void SetDailyFree();
    Routine ShowRemainTime();
    void SetAchievements();
    void SetPlayTime();

    // Needs nothing from the popup: the mission passed in decides whether and what to pay.
    static void CallbackClickAchievement(const AchievementData& achievementData);

    float m_maxTimeBonusGaugeValue = 554;
    Node* m_transRootUIGem = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textPlayBonus = nullptr;
    Node* m_rectTimeBonusGauge = nullptr;
    Node* m_transRootPlayBonus = nullptr;
    Button* m_btnDailyFree = nullptr;
    Text* m_textDailyFree = nullptr;
    Text* m_textDailyFreeExplain = nullptr;
    Text* m_textDailyFreeGet = nullptr;
    Text* m_textMission = nullptr;
    Node* m_rectRootAchievement = nullptr;

    std::vector<UIAchievement*> m_arrayAchievements;
    std::vector<UIPlayTimeReward*> m_arrayPlaytimeRewards;
    // Holds the running countdown while no gift is left, so that it can be stopped before another
    // starts.
    RoutineHandle m_countdown;
};
