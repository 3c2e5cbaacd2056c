/*
 * Declares the popup that takes payment for a card. The caller gives it an index and an action,
 * and the action gets the index back once the card is paid for.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// Takes the price of one card: coins, or an advertisement.
class UIPopupSelectOpenCard : public PopupBaseAnimation {
    COMPONENT(UIPopupSelectOpenCard, PopupBaseAnimation)

public:
    using OnPaid = std::function<void(int index)>;

    // The index is not checked or used here, only handed back unchanged.
    void SetData(int index, OnPaid actionOpenCard);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void OnClickCoin();
    void OpenPaidCard();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnCoin = nullptr;
    Text* m_textCoin = nullptr;
    Text* m_textCoinOpen = nullptr;
    Button* m_btnAds = nullptr;
    Text* m_textAdsOpen = nullptr;
    Node* m_objNoAds = nullptr;

    OnPaid m_actionOpenCard;
    int m_index = 0;
};
