/*
 * Fills the bonus rows from the shared table on opening and pays the one tapped. The row widgets
 * arrive through the registered m_arrayDailyReward, so they are filled here but not built.
 */
#include "screens/daily/UIPopupDailyBonus.h"

#include "data/controllers/DailyBonusController.h"
#include "screens/daily/DailyRewards.h"
#include "screens/daily/UIDailyBonusReward.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupDailyBonus, m_transRootGem, m_textTitle, m_btnClose, m_textClose, m_transRootReward,
                   m_arrayDailyReward);

void UIPopupDailyBonus::OnActivate() {
    Base::OnActivate();
    FollowLanguage(&UIPopupDailyBonus::SetTranslate);
    SetRewards();
    UIGem::Under(m_transRootGem, ShopButton::On);
}

void UIPopupDailyBonus::SetTranslate() {
    SetLabel(m_textTitle, "Normal83");
    SetLabel(m_textClose, "Normal202");
}

void UIPopupDailyBonus::SetRewards() {
    FillRows(m_arrayDailyReward, Data::DailyBonus::dailyBonusDatas, Callback(&UIPopupDailyBonus::CallbackSelectBonus));
}

// A tap on a row in another state does nothing. Close goes along as a callback, which leaves this
// popup open until the coin display calls it.
void UIPopupDailyBonus::CallbackSelectBonus(const DailyBonusData& bonusData) {
    if (bonusData.saveData->state != REWARD_STATE::ENABLE_REWARD) return;
    Controller::DailyBonus::GetReard(bonusData);
    DailyRewards::ShowCoinsToDouble(bonusData.reward, Callback(&UIPopupDailyBonus::Close));
}
