/*
 * Hands out the day's gifts one advertisement at a time and shows progress on a gauge. OnActivate
 * builds the markers, and SetRewards redraws them when the daily-free event fires. A click leads
 * through OfferReward to CallbackCompleteAds, which logs, takes and shows the gift. The count in
 * GiftsTaken() drives the gauge, the labels and the log code.
 */
#include "screens/daily/UIPopupDailyFree.h"

#include "data/controllers/DailyFreeController.h"
#include "data/controllers/UserController.h"
#include "screens/daily/DailyRewards.h"
#include "screens/daily/UIDailyFreeReward.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/RewardedOffer.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

using Controller::DailyFree::GiftsTaken;
using Controller::DailyFree::IsGiftLeft;
using Controller::DailyFree::kGiftsPerDay;

/// A marker stands this far short of where the gauge ends once it is reached.
constexpr float kMarkerInset = 10;

std::string_view StageLogCodeOf(int gift) {
    if (gift == 0) return BrisvaneDefineKey::AD_DAILYFREE_01;
    return gift == 1 ? BrisvaneDefineKey::AD_DAILYFREE_02 : BrisvaneDefineKey::AD_DAILYFREE_03;
}

}  // namespace

REGISTER_COMPONENT(UIPopupDailyFree, m_maxGaugeValue, m_transRootUIGem, m_textTitle, m_btnClose, m_textExplain,
                   m_rectGauge, m_transRootReward, m_btnShowAds, m_textAds, m_objNoAds, m_objShowAll, m_textShowAll);

void UIPopupDailyFree::OnActivate() {
    Base::OnActivate();
    Controller::User::CheckNewDate();
    UIGem::Under(m_transRootUIGem, ShopButton::On);
    CreateRewards();
    // The shop, opened over this popup, may start a new day.
    Follow(Controller::DailyFree::m_eventChangeDailyFree, &UIPopupDailyFree::SetRewards);
    FollowLanguage(&UIPopupDailyFree::SetTranslate);
    FollowRewardState(m_objNoAds);
}

void UIPopupDailyFree::AddButtonEvent() {
    BindClose(m_btnClose, Click::Silent);
    Bind(m_btnShowAds, &UIPopupDailyFree::OnClickShowAds, Click::Silent);
}

// The exchange empties m_actionClose before the call, so the action cannot run twice and may
// itself set a new one.
void UIPopupDailyFree::OnDeactivate() {
    Base::OnDeactivate();
    Controller::DailyFree::SetDailyFreeAlert(false);
    // Still switched on itself, the popup was not closed: the game is ending around it.
    if (!GetNode().IsActiveSelf()) Call(std::exchange(m_actionClose, {}));
}

void UIPopupDailyFree::CreateRewards() {
    BuildRows(m_arrayReward, kGiftsPerDay, m_transRootReward);
    PlaceRows(m_arrayReward,
              [this](int gift) { return Vec2(GaugeWidthAt(gift + 1) - m_maxGaugeValue / 2 - kMarkerInset, 0); });
}

void UIPopupDailyFree::SetRewards() {
    for (int i = 0; i < std::ssize(m_arrayReward); ++i) {
        const DailyFreeRewardData* gift = Data::DailyFree::GetDailyFreeRewardData(i);
        // With one gift taken, only row 0 gets true here. A missing table entry leaves its row as
        // it was.
        if (gift) m_arrayReward[i]->SetData(gift->rewardCount, i < GiftsTaken());
    }
    m_rectGauge->SetWidth(GaugeWidthAt(GiftsTaken()));
    m_objShowAll->SetActive(!IsGiftLeft());
    m_btnShowAds->SetActive(IsGiftLeft());
    // The labels carry the number taken, so they change with the gifts as well as with the
    // language.
    SetTranslate();
}

void UIPopupDailyFree::SetTranslate() {
    SetLabel(m_textTitle, "Normal160");
    SetLabel(m_textExplain, "Normal27", kPromisedCoins);
    for (Text* label : {m_textAds, m_textShowAll}) {
        SetWords(label, Format("{0}({1}/{2})", Translate("Normal73"), GiftsTaken(), kGiftsPerDay));
    }
}

// Spreads the full width evenly: with three gifts and 553, one gift gives about 184.3.
// CreateRewards subtracts half the width and the inset from this, so its first marker stands near
// -102.2.
float UIPopupDailyFree::GaugeWidthAt(int gifts) const {
    return m_maxGaugeValue * static_cast<float>(gifts) / kGiftsPerDay;
}

void UIPopupDailyFree::OnClickShowAds() {
    if (IsGiftLeft()) OfferReward(&UIPopupDailyFree::CallbackCompleteAds);
}

void UIPopupDailyFree::CallbackCompleteAds() {
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    // Logged before GetReward, while GiftsTaken() still leaves this gift out: the first one of the
    // day is logged as gift 0.
    RewardedOffer::Record(StageLogCodeOf(GiftsTaken()));
    Controller::DailyFree::GetReward();
    DailyRewards::ShowCoins(Data::DailyFree::currentReward);
}
