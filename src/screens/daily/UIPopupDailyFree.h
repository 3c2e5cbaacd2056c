/*
 * Declares the popup that counts up the day's gifts on a gauge. CreateRewards must run before
 * SetRewards, which fills only the rows already built.
 */
#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIDailyFreeReward;

/// The day's three gifts, each for an advertisement.
class UIPopupDailyFree : public PopupBaseAnimation {
    COMPONENT(UIPopupDailyFree, PopupBaseAnimation)

public:
    /// What the day's gifts add up to.
    static constexpr int kPromisedCoins = 230;

    /// Runs once, when this opening ends.
    void SetCloseEvent(Action actionClose) { m_actionClose = std::move(actionClose); }

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void CreateRewards();
    void SetRewards();
    void SetTranslate();
    // Width for that many gifts taken, from 0 up to m_maxGaugeValue for a full day.
    float GaugeWidthAt(int gifts) const;

    void OnClickShowAds();
    void CallbackCompleteAds();

    float m_maxGaugeValue = 553;
    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textExplain = nullptr;
    Node* m_rectGauge = nullptr;
    Node* m_transRootReward = nullptr;
    Button* m_btnShowAds = nullptr;
    Text* m_textAds = nullptr;
    Node* m_objNoAds = nullptr;
    Node* m_objShowAll = nullptr;
    Text* m_textShowAll = nullptr;

    std::vector<UIDailyFreeReward*> m_arrayReward;
    // Belongs to one opening: closing the popup empties it, so it has to be set again for the
    // next.
    Action m_actionClose;
};
