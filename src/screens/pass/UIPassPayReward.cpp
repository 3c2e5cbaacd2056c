/*
 * Draws the premium cell of a pass's row. While the reward is claimable but the track isn't
 * purchased, the advertisement node replaces the icon and the alert stays off.
 */
#include "screens/pass/UIPassPayReward.h"

#include "data/views/PassData.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIPassPayReward, m_objAds);

void UIPassPayReward::SetData(const PassData& passData, bool isPurchased, int lastClearLevel, OnClick actionClick) {
    // Fill draws at once and Draw reads this flag, so it has to be set first.
    m_isPurchased = isPurchased;
    Fill(passData, lastClearLevel, std::move(actionClick));
}

void UIPassPayReward::Draw(const PassData& passData) {
    const State state = StateOf(passData.saveData->getPremium);
    const bool needsAds = state == State::Claimable && !m_isPurchased;
    ShowReward(passData.payRewardCount, state);
    m_objAds->SetActive(needsAds);
    m_imgIcon->SetActive(!needsAds);
    m_objAlert->SetActive(state == State::Claimable && m_isPurchased);
}
