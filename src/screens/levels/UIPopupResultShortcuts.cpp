// The result's two bars of shortcuts to the daily features.
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/LuckyWheelController.h"
#include "data/controllers/MysteryController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/PlayTimeController.h"
#include "data/views/ConstData.h"
#include "data/views/UserData.h"
#include "screens/daily/UIPopupDailyFree.h"
#include "screens/daily/UIPopupMystery.h"
#include "screens/daily/UIPopupParade.h"
#include "screens/daily/UIPopupPlayTime.h"
#include "screens/daily/UIPopupRoulette.h"
#include "screens/levels/UIPopupResult.h"
#include "shell/ui/Screens.h"

namespace {

// This opener and the four after it do not go through Leave, so they neither stop the clear show
// nor choose a road out of the result.
void OnClickDailyFree() {
    OpenPopup<UIPopupDailyFree>();
}

void OnClickPlayTimeBonus() {
    OpenPopup<UIPopupPlayTime>();
}

void OnClickRoulette() {
    OpenPopup<UIPopupRoulette>();
}

void OnClickParade() {
    OpenPopup<UIPopupParade>();
}

void OnClickMystery() {
    OpenPopup<UIPopupMystery>();
}

}  // namespace

void UIPopupResult::SetShortcuts() {
    // Runs on every activation, so the result opens with the short bar even if the long one was
    // showing last time.
    SetExtendButton(false);
    // The daily gifts have a button on both bars. Both marks follow the same event, so switching
    // bars shows the same alert.
    for (Node* alert : {m_objDailyFreeShortAlert, m_objDailyFreeAlert}) {
        FollowAlert(Controller::DailyFree::m_eventChangeDailyFree, Data::DailyFree::enableAlert, alert);
    }
    FollowAlert(Controller::PlayTime::m_eventChangePlayTime, Data::PlayTime::enableAlert, m_objPlayBonusAlert);
    FollowAlert(Controller::LuckyWheel::m_eventChangeLuckyWheel, Data::LuckyWheel::enableAlert, m_objRouletteAlert);
    FollowAlert(Controller::Parade::m_eventChangeParade, Data::Parade::enableAlert, m_objParadeAlert);
    // The mystery shortcut has a light and a counter besides its mark, so it needs a handler of
    // its own, and one event refreshes all three together. With 3 coins saved and a maximum of 10,
    // the counter would read 3/10.
    Follow(Controller::Mystery::m_eventChangeMystery, [this] {
        m_objMysteryLight->SetActive(Data::Mystery::enableAlert);
        m_objMysteryAlert->SetActive(Data::Mystery::enableAlert);
        m_textMysteryCount->SetText(Format("{0}/{1}", Data::User::Saved().mysteryCoin, ConstData::mysteryMaxCoinCount));
    });
}

// The buttons of both bars are bound here, whichever bar is showing, so SetExtendButton has
// nothing to bind when it swaps them.
void UIPopupResult::BindShortcuts() {
    Bind(m_btnDailyFreeShort, OnClickDailyFree);
    Bind(m_btnDailyFree, OnClickDailyFree);
    Bind(m_btnPlayBonus, OnClickPlayTimeBonus);
    Bind(m_btnRoulette, OnClickRoulette);
    Bind(m_btnParade, OnClickParade);
    Bind(m_btnMystery, OnClickMystery);
    Bind(m_btnButtonsExtend, &UIPopupResult::OnClickExtendButton);
    Bind(m_btnButtonsReduce, &UIPopupResult::OnClickReduceButton);
}

// Called from SetTranslate, so these labels follow a change of language with the rest of the
// popup. The mystery shortcut is absent because its text is a count, written by the handler in
// SetShortcuts.
void UIPopupResult::TranslateShortcuts() {
    SetLabel(m_textDailyFreeShort, "Normal20");
    SetLabel(m_textDailyFree, "Normal20");
    SetLabel(m_textPlayBonus, "Normal179");
    SetLabel(m_textRoulette, "Normal210");
    SetLabel(m_textParade, "Normal205");
}

// Both bars are switched from the one flag, so exactly one of them is active after each call.
// Switching them separately could leave both showing or neither.
void UIPopupResult::SetExtendButton(bool isExtendBtn) {
    m_objButtonExtend->SetActive(isExtendBtn);
    m_objButtonShort->SetActive(!isExtendBtn);
}
