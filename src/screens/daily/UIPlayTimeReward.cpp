/*
 * Draws one marker of a play-time gauge and passes its taps on to the owner. SetData picks one of
 * three looks from the saved state. The static helpers work on the shared reward table, so gauges
 * that use them agree on what is reached and how it is paid.
 */
#include "screens/daily/UIPlayTimeReward.h"

#include "data/controllers/PlayTimeController.h"
#include "screens/daily/DailyRewards.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIPlayTimeReward, m_waitBarColor, m_btnPlayTime, m_imgBar, m_textTime, m_objWait, m_textWaitRerward,
                   m_objEnable, m_textEnableRerward, m_objComplete);

int UIPlayTimeReward::Count() {
    return static_cast<int>(Data::PlayTime::playTimeDatas.size());
}

// Walks back from the end while the rewards still wait. COMPLETE, WAIT, ENABLE_REWARD, WAIT gives
// 3, as a waiting reward before a reached one does not stop the count. Testing reached > 0 first
// keeps the index from going below 0.
int UIPlayTimeReward::CountReached() {
    int reached = Count();
    while (reached > 0 && Data::PlayTime::playTimeDatas[reached - 1].saveData->state == REWARD_STATE::WAIT) --reached;
    return reached;
}

void UIPlayTimeReward::CallbackClickPlayTime(const PlayTimeData& playTimeData) {
    if (playTimeData.saveData->state != REWARD_STATE::ENABLE_REWARD) return;
    Controller::PlayTime::GetPlayTimeReward(playTimeData.index);
    DailyRewards::ShowCoinsToDouble(playTimeData.reward);
}

void UIPlayTimeReward::OnActivate() {
    FollowLanguage(&UIPlayTimeReward::SetTranslate);
    Bind(m_btnPlayTime, [this] {
        if (m_playTimeData) Call(m_actionClickPlayTime, *m_playTimeData);
    });
}

void UIPlayTimeReward::SetData(const PlayTimeData& playTimeData, OnClick actionClickPlayTime) {
    // Keeps the address, not a copy, so the table entry must outlive this marker's use of it.
    m_playTimeData = &playTimeData;
    m_actionClickPlayTime = std::move(actionClickPlayTime);

    const REWARD_STATE state = playTimeData.saveData->state;
    m_textWaitRerward->SetNumber(playTimeData.reward);
    m_textEnableRerward->SetNumber(playTimeData.reward);
    m_imgBar->SetColor(state == REWARD_STATE::WAIT ? m_waitBarColor : Color::White());
    m_objWait->SetActive(state == REWARD_STATE::WAIT);
    m_objEnable->SetActive(state == REWARD_STATE::ENABLE_REWARD);
    m_objComplete->SetActive(state == REWARD_STATE::COMPLETE);
    SetTranslate();
}

void UIPlayTimeReward::SetTranslate() {
    if (m_playTimeData) SetLabel(m_textTime, "Normal80", m_playTimeData->completeTime);
}
