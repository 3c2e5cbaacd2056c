/*
 * Declares a popup that ties a set of reward rows to one tap handler, with translation and filling
 * kept apart so a language change leaves the rows alone.
 */
#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIDailyBonusReward;
struct DailyBonusData;

/// The week of login bonuses. Taking today's closes it.
class UIPopupDailyBonus : public PopupBaseAnimation {
    COMPONENT(UIPopupDailyBonus, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override { BindClose(m_btnClose); }

    void SetTranslate();
    void SetRewards();
    void CallbackSelectBonus(const DailyBonusData& bonusData);

    Node* m_transRootGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textClose = nullptr;
    Node* m_transRootReward = nullptr;
    // Listed in REGISTER_COMPONENT, unlike rows that a popup builds in code.
    std::vector<UIDailyBonusReward*> m_arrayDailyReward;
};
