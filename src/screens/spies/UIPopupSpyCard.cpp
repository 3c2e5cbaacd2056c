/*
 * Runs the card search for the spy in Data::Spy::selectSpy. A click goes through CallbackClickCard
 * to the payment popup and back to CallbackOpenCard, which gets the result from the controller and
 * has the card play it. OnCardTurned then frees the table for another try, or starts Win, which
 * marks the remaining cards and moves on to the prize.
 */
#include "screens/spies/UIPopupSpyCard.h"

#include "data/controllers/SpyController.h"
#include "screens/spies/UIPopupSelectOpenCard.h"
#include "screens/spies/UIPopupSpyGet.h"
#include "screens/spies/UISpyCard.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

namespace {

constexpr float kBeforePrizeSeconds = 1;

// Reads the saved cards, not the widgets, and needs a selected spy.
bool IsOpened(int index) {
    return Data::Spy::selectSpy->saveSpy->arrayCard.at(index);
}

}  // namespace

REGISTER_COMPONENT(UIPopupSpyCard, m_transRootUIGem, m_textTitle, m_transRootCard, m_btnClose, m_textClose);

void UIPopupSpyCard::OnActivate() {
    Base::OnActivate();
    // Cleared on each opening, because a flag left over from an interrupted turn would block the
    // clicks on all cards.
    m_isOpening = false;
    FollowLanguage(&UIPopupSpyCard::SetTranslate);
    SetData();
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
}

void UIPopupSpyCard::AddButtonEvent() {
    BindClose(m_btnClose);
}

void UIPopupSpyCard::SetTranslate() {
    SetLabel(m_textTitle, "Normal228");
    SetLabel(m_textClose, "Normal202");
}

void UIPopupSpyCard::SetData() {
    if (!Data::Spy::selectSpy) return;
    BuildRows(m_arraySpyCard, SaveSpy::kCardCount, m_transRootCard);
    for (int i = 0; i < std::ssize(m_arraySpyCard); ++i) {
        m_arraySpyCard[i]->SetData(i, Callback(&UIPopupSpyCard::CallbackClickCard), IsOpened(i));
    }
}

void UIPopupSpyCard::CallbackClickCard(int index) {
    if (m_isOpening || IsOpened(index)) return;
    // A table that is closing would take the price and show nothing.
    if (GetPopupState() == POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION) return;
    OpenPopup<UIPopupSelectOpenCard>(index, Callback(&UIPopupSpyCard::CallbackOpenCard));
}

void UIPopupSpyCard::CallbackOpenCard(int index) {
    // The outcome is settled here, before the card starts its suspense, so the animation only
    // shows it.
    const bool isSuccess = Controller::Spy::OpenSpyCard(*Data::Spy::selectSpy, index);
    m_isOpening = true;
    m_arraySpyCard[index]->OpenCard(isSuccess, [this, isSuccess] { OnCardTurned(isSuccess); });
}

void UIPopupSpyCard::OnCardTurned(bool isSuccess) {
    PlayEffectSound(isSuccess ? SOUND_EFFECT_TYPE::card_ok : SOUND_EFFECT_TYPE::card_opening);
    if (isSuccess) {
        Start(Win());
    } else {
        m_isOpening = false;
    }
}

// Cards saved as opened keep their face; the others get the X.
Routine UIPopupSpyCard::Win() {
    for (int i = 0; i < std::ssize(m_arraySpyCard); ++i) {
        if (!IsOpened(i)) m_arraySpyCard[i]->SetXCard();
    }
    co_await Seconds(kBeforePrizeSeconds);
    // Held through the pause so that no further card can be paid for. From Close on, the test for
    // a closing table in CallbackClickCard takes over.
    m_isOpening = false;
    Close();
    OpenPopup<UIPopupSpyGet>();
}
