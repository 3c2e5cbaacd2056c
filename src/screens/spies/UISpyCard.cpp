/*
 * Shows one card in one of several faces. SetData picks the resting face from the saved state.
 * OpenCard starts Turn, which shows the loading face for a second, reveals coin or spy, and then
 * reports back. Each change of face goes through SetActive, which switches all the objects
 * together.
 */
#include "screens/spies/UISpyCard.h"

#include "data/views/ConstData.h"
#include "data/views/SpyData.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/Tint.h"

namespace {

constexpr float kSuspenseSeconds = 1;

}  // namespace

REGISTER_COMPONENT(UISpyCard, m_btnCard, m_objNotOpen, m_imgCardPad, m_imgQuestion, m_objCoin, m_textCoin, m_objSpy,
                   m_imgSpy, m_objX, m_objLoading);

void UISpyCard::OnActivate() {
    Bind(m_btnCard, [this] {
        if (m_actionClickCard) m_actionClickCard(m_index);
    });
}

void UISpyCard::SetData(int index, OnClick actionClickCard, bool isOpen) {
    m_index = index;
    m_actionClickCard = std::move(actionClickCard);
    m_textCoin->SetNumber(ConstData::openCardFailCoin);
    // Needs a selected spy; UIPopupSpyCard::SetData tests for one before it fills the cards.
    m_imgSpy->SetSprite(SpriteManager::GetSpy(Data::Spy::selectSpy->index));
    // A card opened earlier comes back with the coin face; the spy's face is shown by Turn alone.
    SetActive(isOpen ? CARD_STATE::COIN : CARD_STATE::NOT_OPEN);
}

void UISpyCard::OpenCard(bool isSuccess, Action onComplete) {
    Start(Turn(isSuccess, std::move(onComplete)));
}

Routine UISpyCard::Turn(bool isSuccess, Action onComplete) {
    SetActive(CARD_STATE::LOADING);
    co_await Seconds(kSuspenseSeconds);
    SetActive(isSuccess ? CARD_STATE::SPY : CARD_STATE::COIN);
    // Comes last, so the card already shows its result when the table plays the sound.
    Call(onComplete);
}

void UISpyCard::SetActive(CARD_STATE state) {
    const bool isLoading = state == CARD_STATE::LOADING;
    // LOADING keeps the closed card visible, and dims it below.
    m_objNotOpen->SetActive(state == CARD_STATE::NOT_OPEN || isLoading);
    m_objLoading->SetActive(isLoading);
    m_objCoin->SetActive(state == CARD_STATE::COIN);
    m_objSpy->SetActive(state == CARD_STATE::SPY);
    m_objX->SetActive(state == CARD_STATE::X);
    for (Image* image : {m_imgCardPad, m_imgQuestion}) image->SetColor(DimmedIf(isLoading));
}
