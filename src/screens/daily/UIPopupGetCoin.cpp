/*
 * Gathers three sources of coins on one page and keeps two of them live. OnActivate fills the
 * missions, while the daily gift and play time follow their own events. SetDailyFree swaps one
 * label between a claim text and a countdown, which runs as a routine held in m_countdown. Taps on
 * missions and markers go to static handlers that pay only a claimable reward.
 */
#include "screens/daily/UIPopupGetCoin.h"

#include "data/controllers/AchievementController.h"
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/PlayTimeController.h"
#include "data/controllers/UserController.h"
#include "screens/daily/DailyRewards.h"
#include "screens/daily/UIAchievement.h"
#include "screens/daily/UIPlayTimeReward.h"
#include "screens/daily/UIPopupDailyFree.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

constexpr float kCountdownRefreshSeconds = 0.3f;
constexpr float kMissionHeight = 124;
/// The list of missions is this large before any row is counted in.
constexpr Vec2 kEmptyListSize{100, 100};

}  // namespace

REGISTER_COMPONENT(UIPopupGetCoin, m_maxTimeBonusGaugeValue, m_transRootUIGem, m_btnClose, m_textTitle, m_textPlayBonus,
                   m_rectTimeBonusGauge, m_transRootPlayBonus, m_btnDailyFree, m_textDailyFree, m_textDailyFreeExplain,
                   m_textDailyFreeGet, m_textMission, m_rectRootAchievement);

void UIPopupGetCoin::OnActivate() {
    Base::OnActivate();
    Controller::User::CheckNewDate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    SetAchievements();
    Follow(Controller::DailyFree::m_eventChangeDailyFree, &UIPopupGetCoin::SetDailyFree);
    Follow(Controller::PlayTime::m_eventChangePlayTime, &UIPopupGetCoin::SetPlayTime);
    FollowLanguage(&UIPopupGetCoin::SetTranslate);
}

void UIPopupGetCoin::AddButtonEvent() {
    BindClose(m_btnClose, Click::Silent);
    Bind(m_btnDailyFree, [] { OpenPopup<UIPopupDailyFree>(); });
}

void UIPopupGetCoin::SetTranslate() {
    SetLabel(m_textTitle, "Normal172");
    SetLabel(m_textMission, "Normal119");
    SetLabel(m_textDailyFree, "Normal160");
    SetLabel(m_textDailyFreeExplain, "Normal27", UIPopupDailyFree::kPromisedCoins);
    SetLabel(m_textPlayBonus, "Normal31");
    // The remaining label may hold either a translated text or the countdown, so the choice is
    // left to SetDailyFree.
    SetDailyFree();
}

void UIPopupGetCoin::SetDailyFree() {
    // Stopped in both cases: a countdown left running would write over the claim text, or a second
    // one would run beside it.
    m_countdown.Stop();
    if (Controller::DailyFree::IsGiftLeft()) {
        SetLabel(m_textDailyFreeGet, "Normal161");
    } else {
        m_countdown = Start(ShowRemainTime());
    }
}

// Has no end of its own; it rewrites the label until it is stopped through m_countdown.
Routine UIPopupGetCoin::ShowRemainTime() {
    while (true) {
        m_textDailyFreeGet->SetText(Controller::User::GetStrRemainNextDay());
        co_await Seconds(kCountdownRefreshSeconds);
    }
}

void UIPopupGetCoin::SetAchievements() {
    const std::vector<AchievementData>& missions = Data::Achievement::achievementDatas;
    ShowRows(m_arrayAchievements, m_rectRootAchievement, missions, &UIPopupGetCoin::CallbackClickAchievement);
    // Three missions give a height of 100 + 3 * 124 = 472; the width stays 100.
    m_rectRootAchievement->SetSize(kEmptyListSize + Vec2(0, static_cast<float>(missions.size()) * kMissionHeight));
}

void UIPopupGetCoin::SetPlayTime() {
    const int count = UIPlayTimeReward::Count();
    // Splits the gauge evenly. With four markers on 554, the first ends at 138.5 and, moved by
    // half the width, is placed at -138.5; the last lands on the right end at 277.
    const auto widthAt = [&](int markers) {
        return m_maxTimeBonusGaugeValue * static_cast<float>(markers) / static_cast<float>(count);
    };
    BuildRows(m_arrayPlaytimeRewards, count, m_transRootPlayBonus);
    PlaceRows(m_arrayPlaytimeRewards, [&](int index) {
        return Vec2(widthAt(index + 1) - m_maxTimeBonusGaugeValue / 2, UIPlayTimeReward::kPosiY);
    });
    FillRows(m_arrayPlaytimeRewards, Data::PlayTime::playTimeDatas, &UIPlayTimeReward::CallbackClickPlayTime);
    m_rectTimeBonusGauge->SetWidth(widthAt(UIPlayTimeReward::CountReached()));
}

void UIPopupGetCoin::CallbackClickAchievement(const AchievementData& achievementData) {
    if (achievementData.rewardState != REWARD_STATE::ENABLE_REWARD) return;
    Controller::Achievement::GetAchievementReward(achievementData.type);
    DailyRewards::ShowCoinsToDouble(achievementData.reward);
}
