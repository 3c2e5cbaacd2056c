/*
 * Wires the lobby's lower buttons to their popups, labels them and shows the last open level,
 * which is also the one the play button starts. OnActivate sets everything up; from then on the
 * widget reacts to clicks, to the language and to changes of the daily bonus.
 */
#include "screens/lobby/UILobbyBottomButton.h"

#include "data/controllers/DailyBonusController.h"
#include "data/controllers/IngameController.h"
#include "data/views/LevelData.h"
#include "screens/daily/UIPopupDailyBonus.h"
#include "screens/levels/UIPopupLevelList.h"
#include "screens/levels/UIPopupReady.h"
#include "screens/places/UIPopupPlace.h"
#include "screens/shops/UIPopupShop.h"
#include "screens/spies/UIPopupSpy.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UILobbyBottomButton, m_btnShop, m_btnDailyBonus, m_btnPlay, m_btnPlace, m_btnSpy, m_btnLevel,
                   m_textShop, m_textDailyBonus, m_textLevel, m_textLevelValue, m_textLevelList, m_textPlace, m_textSpy,
                   m_objShopAlert, m_objDailyBonusAlert, m_objPlaceAlert, m_objSpyAlert);

void UILobbyBottomButton::OnActivate() {
    AddButtonEvent();
    FollowLanguage(&UILobbyBottomButton::SetTranslate);
    // The handler asks IsEnableReward anew at the event, so the widget keeps no copy of the state.
    Follow(Controller::DailyBonus::m_eventChangeDailyBonus,
           [this] { m_objDailyBonusAlert->SetActive(Controller::DailyBonus::IsEnableReward()); });
    // No event in this class turns these three on again.
    for (Node* alert : {m_objShopAlert, m_objPlaceAlert, m_objSpyAlert}) alert->SetActive(false);
    // Written on activation. OnClickPlay looks the level up anew and doesn't depend on this text.
    m_textLevelValue->SetNumber(Data::Level::GetLastOpenLevelData()->level);
}

void UILobbyBottomButton::AddButtonEvent() {
    Bind(m_btnShop, [] { OpenPopup<UIPopupShop>(); });
    Bind(m_btnDailyBonus, [] { OpenPopup<UIPopupDailyBonus>(); });
    Bind(m_btnPlace, [] { OpenPopup<UIPopupPlace>(); });
    Bind(m_btnSpy, [] { OpenPopup<UIPopupSpy>(); });
    Bind(m_btnPlay, &UILobbyBottomButton::OnClickPlay);
    Bind(m_btnLevel, [] { OpenPopup<UIPopupLevelList>(); });
}

void UILobbyBottomButton::SetTranslate() {
    SetLabel(m_textShop, "Normal39");
    SetLabel(m_textDailyBonus, "Normal21");
    SetLabel(m_textLevel, "Normal23");
    // Shares its key with m_textLevel, so editing that text changes both.
    SetLabel(m_textLevelList, "Normal23");
    SetLabel(m_textPlace, "Normal212");
    SetLabel(m_textSpy, "Normal235");
}

void UILobbyBottomButton::OnClickPlay() {
    // The level is chosen before the popup opens, since OpenPopup isn't told which one to show.
    Controller::Ingame::SetLevel(Data::Level::GetLastOpenLevelData()->level);
    OpenPopup<UIPopupReady>();
}
