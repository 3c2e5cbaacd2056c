/*
 * Draws one day of the bonus from its saved state and passes a click on with that day's record.
 * SetData does the drawing in one go, and a change of language rewrites just the day label.
 * Nothing here listens for a new state, so showing one takes another SetData.
 */
#include "screens/daily/UIDailyBonusReward.h"

#include "data/views/DailyBonusData.h"
#include "screens/daily/DailyRewards.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIDailyBonusReward, m_btnGetReward, m_textDay, m_objToday, m_textRewardCount, m_arrayGems,
                   m_objComplete);

void UIDailyBonusReward::OnActivate() {
    FollowLanguage(&UIDailyBonusReward::SetTranslate);
    Bind(m_btnGetReward, [this] {
        if (m_bonusData) Call(m_actionClick, *m_bonusData);
    });
}

void UIDailyBonusReward::SetData(const DailyBonusData& bonusData, OnClick actionClick) {
    m_bonusData = &bonusData;
    m_actionClick = std::move(actionClick);

    const REWARD_STATE state = bonusData.saveData->state;
    m_textRewardCount->SetNumber(bonusData.reward);
    m_objToday->SetActive(state == REWARD_STATE::ENABLE_REWARD);
    m_objComplete->SetActive(state == REWARD_STATE::COMPLETE);
    // The same state that marks today also opens the button, so days already taken or still to
    // come cannot be clicked.
    m_btnGetReward->SetInteractable(state == REWARD_STATE::ENABLE_REWARD);
    // Index 0 shows the first picture, 1 and 2 the second, 3 to 5 the third, and 6 onwards the
    // fourth.
    DailyRewards::ShowPictureFor(bonusData.index, m_arrayGems, {1, 3, 6});
    SetTranslate();
}

void UIDailyBonusReward::SetTranslate() {
    // The index counts from zero and the label from one, so index 6 reads as day 7.
    if (m_bonusData) SetLabel(m_textDay, "Normal28", m_bonusData->index + 1);
}
