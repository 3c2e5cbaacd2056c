/*
 * Wires the left column's buttons to their popups and the share button to StoreLinks. Each of the
 * four gifts has an alert tied to its controller's change event and its enableAlert flag. The
 * mystery gift shows a coin count where the others have a translated label, so SetTranslate leaves
 * it out.
 */
#include "screens/lobby/UILobbyLeftButton.h"

#include "data/controllers/DailyFreeController.h"
#include "data/controllers/LuckyWheelController.h"
#include "data/controllers/MysteryController.h"
#include "data/controllers/ParadeController.h"
#include "data/views/ConstData.h"
#include "data/views/UserData.h"
#include "screens/daily/UIPopupDailyFree.h"
#include "screens/daily/UIPopupMystery.h"
#include "screens/daily/UIPopupParade.h"
#include "screens/daily/UIPopupRoulette.h"
#include "screens/settings/UIPopupSetting.h"
#include "shell/StoreLinks.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UILobbyLeftButton, m_btnOption, m_btnShare, m_btnDailyFree, m_btnLuckyWheel, m_btnParade,
                   m_btnMystery, m_textDailyFree, m_textLuckyWheel, m_textParade, m_textMystery, m_objDailyFreeAlert,
                   m_objLuckyWheelAlert, m_objParadeAlert, m_objMysteryAlert);

void UILobbyLeftButton::OnActivate() {
    AddButtonEvent();
    FollowLanguage(&UILobbyLeftButton::SetTranslate);
    // In each of these four calls the event, the flag and the node must belong to the same gift,
    // or a change would switch the wrong alert.
    FollowAlert(Controller::DailyFree::m_eventChangeDailyFree, Data::DailyFree::enableAlert, m_objDailyFreeAlert);
    FollowAlert(Controller::LuckyWheel::m_eventChangeLuckyWheel, Data::LuckyWheel::enableAlert, m_objLuckyWheelAlert);
    FollowAlert(Controller::Parade::m_eventChangeParade, Data::Parade::enableAlert, m_objParadeAlert);
    FollowAlert(Controller::Mystery::m_eventChangeMystery, Data::Mystery::enableAlert, m_objMysteryAlert);
    // The count hangs on the same event as the mystery alert, so one change refreshes both.
    Follow(Controller::Mystery::m_eventChangeMystery, &UILobbyLeftButton::SetMysteryCount);
}

void UILobbyLeftButton::AddButtonEvent() {
    Bind(m_btnOption, [] { OpenPopup<UIPopupSetting>(); });
    Bind(m_btnDailyFree, [] { OpenPopup<UIPopupDailyFree>(); });
    Bind(m_btnLuckyWheel, [] { OpenPopup<UIPopupRoulette>(); });
    Bind(m_btnParade, [] { OpenPopup<UIPopupParade>(); });
    Bind(m_btnMystery, [] { OpenPopup<UIPopupMystery>(); });
    // The function itself is the handler here, as this button doesn't go through OpenPopup.
    Bind(m_btnShare, StoreLinks::Share);
}

void UILobbyLeftButton::SetTranslate() {
    // The daily bonus button in UILobbyBottomButton uses this key too, so editing the text changes
    // both.
    SetLabel(m_textDailyFree, "Normal21");
    SetLabel(m_textLuckyWheel, "Normal210");
    SetLabel(m_textParade, "Normal205");
}

void UILobbyLeftButton::SetMysteryCount() {
    // With 3 coins and a maximum of 10 this reads 3/10. The count isn't capped here.
    m_textMystery->SetText(Format("{0}/{1}", Data::User::Saved().mysteryCoin, ConstData::mysteryMaxCoinCount));
}
