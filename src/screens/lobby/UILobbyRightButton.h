#pragma once

#include "shell/ui/UIWidget.h"

/// The lobby's counters and its right column: the map and the two passes.
class UILobbyRightButton : public UIWidget {
    COMPONENT(UILobbyRightButton, UIWidget)

    void OnActivate() override;
    void SetTranslate();

    Node* m_transRootCoin = nullptr;
    Button* m_btnMap = nullptr;
    Button* m_btnPassGreen = nullptr;
    Button* m_btnPassYellow = nullptr;
    Text* m_textMap = nullptr;
    Text* m_textPassGreen = nullptr;
    Text* m_textPassYellow = nullptr;
    Node* m_objMapAlert = nullptr;
    Node* m_objPassGreenAlert = nullptr;
    Node* m_objPassYellowAlert = nullptr;
};
