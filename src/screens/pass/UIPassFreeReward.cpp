/*
 * Draws the free cell of a pass's row. Its state comes from the saved getFree flag and the last
 * cleared level, and the alert is on just while the reward is claimable.
 */
#include "screens/pass/UIPassFreeReward.h"

#include "data/views/PassData.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(UIPassFreeReward);

void UIPassFreeReward::SetData(const PassData& passData, int lastClearLevel, OnClick actionClick) {
    Fill(passData, lastClearLevel, std::move(actionClick));
}

void UIPassFreeReward::Draw(const PassData& passData) {
    const State state = StateOf(passData.saveData->getFree);
    ShowReward(passData.freeRewardCount, state);
    m_objAlert->SetActive(state == State::Claimable);
}
