/*
 * Keeps a mission's row up to date from a record that it borrows. SetData stores the record and
 * the click action and draws the row; after that the achievement event redraws the numbers, and a
 * change of language rewrites the name. Both can come before there is a record, so the methods
 * that read it check for null first.
 */
#include "screens/daily/UIAchievement.h"

#include "data/controllers/AchievementController.h"
#include "engine/render/Sprite.h"
#include "shell/ui/Screens.h"

namespace {

// The first four kinds have their goal written into the text, while the last two take a fixed
// text. A type outside the list gives an empty name.
std::string NameOf(const AchievementData& mission) {
    switch (mission.type) {
        case ACHIEVEMENT_TYPE::LEVEL_CLEAR:
        case ACHIEVEMENT_TYPE::USE_ITEM:
        case ACHIEVEMENT_TYPE::SHOW_ADS:
        case ACHIEVEMENT_TYPE::USE_SPLASH: return Translate(mission.translate, mission.complete);
        case ACHIEVEMENT_TYPE::VISIT_SHOP:
        case ACHIEVEMENT_TYPE::INAPP_PURCHASE: return TranslateManager::Instance().GetTranslateText(mission.translate);
    }
    return {};
}

/// The actions that have not been paid for yet. A mission that is over stays full.
int ProgressOf(const AchievementData& mission) {
    if (mission.rewardState == REWARD_STATE::COMPLETE) return mission.complete;
    // Rewards already taken are subtracted at their full price: 7 actions with 2 rewards taken at
    // 3 actions each leave 7 - 2 * 3 = 1.
    return mission.saveData->achievementCount - mission.saveData->rewardCount * mission.complete;
}

}  // namespace

REGISTER_COMPONENT(UIAchievement, m_maxgaugeValue, m_imgIcon, m_textName, m_textAchievementCount, m_rectGaugeValue,
                   m_btnReceive, m_textRewardCount, m_imgPad, m_objAlert, m_spriteBtnEnable, m_spriteBtnDisable,
                   m_arraySpriteIcon);

void UIAchievement::OnActivate() {
    Listen(Controller::Achievement::m_eventChangeAchievement, &UIAchievement::Refresh);
    FollowLanguage(&UIAchievement::SetTranslate);
    Bind(m_btnReceive, [this] {
        if (m_achievementData) Call(m_actionClickAchievement, *m_achievementData);
    });
}

void UIAchievement::SetData(const AchievementData& achievementData, OnClick actionClickAchievement) {
    // Only the address is kept, so the record must outlive the row's use of it. In return, Refresh
    // sees later changes without another SetData.
    m_achievementData = &achievementData;
    m_actionClickAchievement = std::move(actionClickAchievement);
    // The remainder keeps a type beyond the last icon inside the array, which must not be empty
    // because its size is the divisor.
    m_imgIcon->SetSprite(m_arraySpriteIcon[static_cast<size_t>(achievementData.type) % m_arraySpriteIcon.size()]);
    Refresh();
    SetTranslate();
}

std::string UIAchievement::GetButtonText() const {
    if (!m_achievementData) return {};
    // Waiting has a word of its own; the other states share one.
    return Translate(m_achievementData->rewardState == REWARD_STATE::WAIT ? "Normal33" : "Normal32");
}

void UIAchievement::Refresh() {
    if (!m_achievementData) return;
    const AchievementData& mission = *m_achievementData;
    const int done = ProgressOf(mission);
    m_textRewardCount->SetNumber(mission.reward);
    m_textAchievementCount->SetText(Format("{0}/{1}", done, mission.complete));
    // Clamped so that surplus actions cannot push the bar past its frame. With a full width of
    // 374, 5 of 10 gives 187, and 12 of 10 gives 374 although the text still reads 12/10. The goal
    // must not be zero, as it is the divisor.
    m_rectGaugeValue->SetWidth(m_maxgaugeValue *
                               Clamp01(static_cast<float>(done) / static_cast<float>(mission.complete)));

    const bool isClaimable = mission.rewardState == REWARD_STATE::ENABLE_REWARD;
    m_objAlert->SetActive(isClaimable);
    // Only the look changes. The button passes clicks on in each state, so the action also
    // receives missions that cannot be claimed yet.
    m_imgPad->SetSprite(isClaimable ? m_spriteBtnEnable : m_spriteBtnDisable);
}

void UIAchievement::SetTranslate() {
    if (m_achievementData) SetWords(m_textName, NameOf(*m_achievementData));
}
