/*
 * Shows the play-time rewards as markers on a gauge and keeps both in step with the play-time
 * event. OnActivate places the markers first, and SetPlayTime then fills them and sets the gauge
 * by how many are reached.
 */
#include "screens/daily/UIPopupPlayTime.h"

#include "data/controllers/PlayTimeController.h"
#include "screens/daily/UIPlayTimeReward.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

/// The markers share out this much more than the gauge's width.
constexpr float kMarkerSlack = 10;
/// The gauge ends this far beyond the last marker reached.
constexpr float kGaugeLead = 2;

}  // namespace

REGISTER_COMPONENT(UIPopupPlayTime, m_maxTimeBonusGaugeValue, m_transRootUIGem, m_textTitle, m_rectTimeBonusGauge,
                   m_transRootPlayBonus, m_btnOK, m_textOK);

void UIPopupPlayTime::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupPlayTime::SetTranslate);
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    CreateRewards();
    Follow(Controller::PlayTime::m_eventChangePlayTime, &UIPopupPlayTime::SetPlayTime);
}

void UIPopupPlayTime::OnDeactivate() {
    Controller::PlayTime::SetPlayTimeAlert(false);
    Base::OnDeactivate();
}

#if CAROM_DEVELOPER
void UIPopupPlayTime::OnFrame() {
    constexpr float kAddedSeconds = 10;
    // Clears the flag as it reads it, so setting ttt once adds ten seconds once.
    if (std::exchange(ttt, false)) Controller::PlayTime::AddPlayTime(kAddedSeconds);
}
#endif

void UIPopupPlayTime::SetTranslate() {
    SetLabel(m_textTitle, "Normal31");
    SetLabel(m_textOK, "Normal09");
}

float UIPopupPlayTime::GetPlayTimeItemPosiX(int index, int count) const {
    if (index < 0) return 0;
    const float step = (m_maxTimeBonusGaugeValue + kMarkerSlack) / static_cast<float>(count);
    // Puts the marker in the middle of its share. With four on a gauge of 552, a step is 562 / 4 =
    // 140.5, so index 0 stands at 70.25 and index 3 at 491.75.
    return step / 2 + step * static_cast<float>(index);
}

void UIPopupPlayTime::CreateRewards() {
    const int count = UIPlayTimeReward::Count();
    BuildRows(m_arrayPlaytimeRewards, count, m_transRootPlayBonus);
    PlaceRows(m_arrayPlaytimeRewards, [&](int index) {
        return Vec2(GetPlayTimeItemPosiX(index, count) - m_maxTimeBonusGaugeValue / 2, UIPlayTimeReward::kPosiY);
    });
}

void UIPopupPlayTime::SetPlayTime() {
    FillRows(m_arrayPlaytimeRewards, Data::PlayTime::playTimeDatas, &UIPlayTimeReward::CallbackClickPlayTime);
    const int count = UIPlayTimeReward::Count();
    const int reached = UIPlayTimeReward::CountReached();
    // With 2 of 4 reached the gauge ends at 210.75 + 2 = 212.75. With none reached, index -1 gives
    // 0 and leaves a width of 2. With all reached it takes the full width, past the last marker.
    m_rectTimeBonusGauge->SetWidth(reached == count ? m_maxTimeBonusGaugeValue
                                                    : GetPlayTimeItemPosiX(reached - 1, count) + kGaugeLead);
}
