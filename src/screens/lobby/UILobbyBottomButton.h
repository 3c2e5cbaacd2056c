/*
 * Declares the lobby widget that opens the shop, daily bonus, place, spy, level list and ready
 * popups, with alert nodes for four of them.
 */
#pragma once

#include "shell/ui/UIWidget.h"

/// The lobby's play button and the bar below it.
class UILobbyBottomButton : public UIWidget {
    COMPONENT(UILobbyBottomButton, UIWidget)

    void OnActivate() override;
    void AddButtonEvent();
    void SetTranslate();
    // Selects the last open level and opens the ready popup.
    void OnClickPlay();

    Button* m_btnShop = nullptr;
    Button* m_btnDailyBonus = nullptr;
    Button* m_btnPlay = nullptr;
    Button* m_btnPlace = nullptr;
    Button* m_btnSpy = nullptr;
    Button* m_btnLevel = nullptr;
    Text* m_textShop = nullptr;
    Text* m_textDailyBonus = nullptr;
    Text* m_textLevel = nullptr;
    Text* m_textLevelValue = nullptr;
    Text* m_textLevelList = nullptr;
    Text* m_textPlace = nullptr;
    Text* m_textSpy = nullptr;
    Node* m_objShopAlert = nullptr;
    // The one alert here that follows an event; the other three are switched off on activation.
    Node* m_objDailyBonusAlert = nullptr;
    Node* m_objPlaceAlert = nullptr;
    Node* m_objSpyAlert = nullptr;
};
