#pragma once

#include "shell/ui/UIWidget.h"

/// One of the nine cards that a spy hides among.
class UISpyCard : public UIWidget {
    COMPONENT(UISpyCard, UIWidget)

public:
    /// X is a card that was still closed when the spy was found.
    enum class CARD_STATE { NOT_OPEN, COIN, SPY, X, LOADING };
    using OnClick = std::function<void(int index)>;

    void SetData(int index, OnClick actionClickCard, bool isOpen);
    /// Keeps the player in suspense, and then turns the card.
    void OpenCard(bool isSuccess, Action onComplete);
    void SetXCard() { SetActive(CARD_STATE::X); }

private:
    void OnActivate() override;
    void SetActive(CARD_STATE state);
    Routine Turn(bool isSuccess, Action onComplete);

    Button* m_btnCard = nullptr;
    Node* m_objNotOpen = nullptr;
    Image* m_imgCardPad = nullptr;
    Image* m_imgQuestion = nullptr;
    Node* m_objCoin = nullptr;
    Text* m_textCoin = nullptr;
    Node* m_objSpy = nullptr;
    Image* m_imgSpy = nullptr;
    Node* m_objX = nullptr;
    Node* m_objLoading = nullptr;

    OnClick m_actionClickCard;
    int m_index = 0;
};
