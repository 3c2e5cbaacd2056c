/*
 * Opens the map and the two passes, and puts the gem and cash counters under one shared root.
 * After activation just the labels are set again, when the language changes; the three alerts are
 * switched off and stay untouched by this class.
 */
#include "screens/lobby/UILobbyRightButton.h"

#include "screens/pass/UIPopupPassCash.h"
#include "screens/pass/UIPopupPassCoin.h"
#include "screens/places/UIPopupMap.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UILobbyRightButton, m_transRootCoin, m_btnMap, m_btnPassGreen, m_btnPassYellow, m_textMap,
                   m_textPassGreen, m_textPassYellow, m_objMapAlert, m_objPassGreenAlert, m_objPassYellowAlert);

void UILobbyRightButton::OnActivate() {
    // Green stands for the cash pass and yellow for the coin pass, as the button and popup names
    // don't match.
    Bind(m_btnPassGreen, [] { OpenPopup<UIPopupPassCash>(); });
    Bind(m_btnPassYellow, [] { OpenPopup<UIPopupPassCoin>(); });
    Bind(m_btnMap, [] { OpenPopup<UIPopupMap>(); });
    FollowLanguage(&UILobbyRightButton::SetTranslate);
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
    for (Node* alert : {m_objMapAlert, m_objPassGreenAlert, m_objPassYellowAlert}) alert->SetActive(false);
}

void UILobbyRightButton::SetTranslate() {
    SetLabel(m_textMap, "Normal211");
    // Both passes carry the same label, so the text alone doesn't tell them apart.
    SetLabel(m_textPassGreen, "Normal190");
    SetLabel(m_textPassYellow, "Normal190");
}
