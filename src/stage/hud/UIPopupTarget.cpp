/*
 * Shows the mission and the first-clear reward of the level in play, both read from the game's
 * data and not passed in. Activation fills the banner, the end of the opening animation starts a
 * one-second wait, and the wait ends in Close.
 */
#include "stage/hud/UIPopupTarget.h"

#include "data/views/IngameData.h"
#include "engine/render/Sprite.h"
#include "shell/translation/MissionText.h"
#include "shell/ui/Screens.h"
#include "stage/hud/FirstClearReward.h"

namespace {

constexpr float kShowSeconds = 1;
constexpr float kPadHeight = 300;
constexpr float kPadHeightWithReward = 420;
constexpr float kOneRewardWidth = 150;
constexpr float kTwoRewardsWidth = 270;

}  // namespace

REGISTER_COMPONENT(UIPopupTarget, m_textTitle, m_imgPad, m_imgIconPad, m_imgIcon, m_textExplain, m_objReward,
                   m_rectRewardPad, m_objRewardCash, m_textRewardCash, m_objRewardCoin, m_textRewardCoin,
                   m_spritePadEnermy, m_spritePadNormal, m_spriteIconPadEnermy, m_spriteIconPadNormal,
                   m_arraySpriteTarget);

void UIPopupTarget::OnActivate() {
    Base::OnActivate();
    SetData();
    FollowLanguage(&UIPopupTarget::SetTranslate);
}

void UIPopupTarget::OnCompleteOpenAniamtion() {
    Base::OnCompleteOpenAniamtion();
    PlayEffectSound(SOUND_EFFECT_TYPE::target);
    // The second is counted from the end of the opening animation, so the banner stands still for
    // that long.
    Start(WaitClose());
}

Routine UIPopupTarget::WaitClose() {
    co_await Seconds(kShowSeconds);
    Close();
}

void UIPopupTarget::SetData() {
    const bool hasEnemies = Data::Ingame::mission == MISSION_TYPE::MONSTER;
    // The mission's number is the index here, so the list needs a sprite for each MISSION_TYPE in
    // use; `at` throws if one is lacking.
    m_imgIcon->SetSprite(m_arraySpriteTarget.at(static_cast<size_t>(Data::Ingame::mission)));
    m_imgIcon->SetNativeSize();
    m_imgPad->SetSprite(hasEnemies ? m_spritePadEnermy : m_spritePadNormal);
    m_imgIconPad->SetSprite(hasEnemies ? m_spriteIconPadEnermy : m_spriteIconPadNormal);
    SetReward();
}

void UIPopupTarget::SetReward() {
    const auto reward = FirstClearReward::OfLevelInPlay();
    m_imgPad->GetNode().SetHeight(reward.IsAny() ? kPadHeightWithReward : kPadHeight);
    // The wide pad is for two rewards side by side. Coins alone give a width of 150 and a height
    // of 420, coins with cash give 270 and 420, and no reward gives a height of 300 with the
    // reward's node hidden.
    m_rectRewardPad->SetWidth(reward.coin > 0 && reward.cash > 0 ? kTwoRewardsWidth : kOneRewardWidth);
    m_objReward->SetActive(reward.IsAny());
    FirstClearReward::Show(reward.coin, m_objRewardCoin, m_textRewardCoin);
    FirstClearReward::Show(reward.cash, m_objRewardCash, m_textRewardCash);
}

void UIPopupTarget::SetTranslate() {
    SetLabel(m_textTitle, "Normal217");
    SetLabel(m_textExplain, GetStrMission(Data::Ingame::mission));
}
