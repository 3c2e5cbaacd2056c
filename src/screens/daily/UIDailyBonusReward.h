/*
 * Keeps what a day's widget needs after SetData returns: the record and the action, which the
 * button and the language callback use later.
 */
#pragma once

#include <vector>

#include "shell/ui/UIWidget.h"

struct DailyBonusData;

/// A day of the daily bonus: taken, today's, or still to come.
class UIDailyBonusReward : public UIWidget {
    COMPONENT(UIDailyBonusReward, UIWidget)

public:
    using OnClick = std::function<void(const DailyBonusData&)>;

    void SetData(const DailyBonusData& bonusData, OnClick actionClick);

private:
    void OnActivate() override;
    void SetTranslate();

    Button* m_btnGetReward = nullptr;
    Text* m_textDay = nullptr;
    Node* m_objToday = nullptr;
    Text* m_textRewardCount = nullptr;
    std::vector<Node*> m_arrayGems;
    Node* m_objComplete = nullptr;

    // Borrowed, so the record must outlive the widget's use of it. Null until the first SetData,
    // and until then a click does nothing.
    const DailyBonusData* m_bonusData = nullptr;
    OnClick m_actionClick;
};
