/*
 * Declares the lobby widget for settings, sharing and four gifts, each gift with a button, a text
 * and an alert node.
 */
#pragma once

#include "shell/ui/UIWidget.h"

/// The lobby's left column: the settings, sharing, and the gifts with their alerts.
class UILobbyLeftButton : public UIWidget {
    COMPONENT(UILobbyLeftButton, UIWidget)

    void OnActivate() override;
    void AddButtonEvent();
    void SetTranslate();
    // Runs on the mystery event and not on a change of language.
    void SetMysteryCount();

    Button* m_btnOption = nullptr;
    Button* m_btnShare = nullptr;
    Button* m_btnDailyFree = nullptr;
    Button* m_btnLuckyWheel = nullptr;
    Button* m_btnParade = nullptr;
    Button* m_btnMystery = nullptr;
    Text* m_textDailyFree = nullptr;
    Text* m_textLuckyWheel = nullptr;
    Text* m_textParade = nullptr;
    // Holds the coin count, which SetMysteryCount writes, and no translated label.
    Text* m_textMystery = nullptr;
    Node* m_objDailyFreeAlert = nullptr;
    Node* m_objLuckyWheelAlert = nullptr;
    Node* m_objParadeAlert = nullptr;
    Node* m_objMysteryAlert = nullptr;
};
