/*
 * Asks for the price of one card and reports the payment. Coins and the advertisement are two ways
 * into OpenPaidCard, which passes the stored index to the caller's action and closes the popup.
 * SetData has to come before a payment, because an empty action is skipped.
 */
#include "screens/spies/UIPopupSelectOpenCard.h"

#include "data/controllers/UserController.h"
#include "data/views/ConstData.h"
#include "screens/shops/UIPopupShop.h"
#include "services/stagelog/BrisvaneDefineKey.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UIGem.h"

REGISTER_COMPONENT(UIPopupSelectOpenCard, m_transRootUIGem, m_textTitle, m_btnClose, m_btnCoin, m_textCoin,
                   m_textCoinOpen, m_btnAds, m_textAdsOpen, m_objNoAds);

void UIPopupSelectOpenCard::OnActivate() {
    Base::OnActivate();
    FollowRewardState(m_objNoAds);
    FollowLanguage(&UIPopupSelectOpenCard::SetTranslate);
    m_textCoin->SetNumber(ConstData::openCardCoin);
    UIGem::Under(m_transRootUIGem, ShopButton::Off);
}

void UIPopupSelectOpenCard::AddButtonEvent() {
    Bind(m_btnClose, &UIPopupSelectOpenCard::Close);
    Bind(m_btnCoin, &UIPopupSelectOpenCard::OnClickCoin);
    Bind(m_btnAds, [this] { OfferReward(BrisvaneDefineKey::AD_SPY_CARD_OPEN, &UIPopupSelectOpenCard::OpenPaidCard); });
}

void UIPopupSelectOpenCard::SetData(int index, OnPaid actionOpenCard) {
    m_index = index;
    m_actionOpenCard = std::move(actionOpenCard);
}

void UIPopupSelectOpenCard::SetTranslate() {
    SetLabel(m_textTitle, "Normal228");
    SetLabel(m_textCoinOpen, "Normal231");
    SetLabel(m_textAdsOpen, "Normal231");
}

void UIPopupSelectOpenCard::OnClickCoin() {
    // Having exactly the price is enough. At a price of 100, a player with 99 coins is sent to the
    // coin shop, while one with 100 pays and keeps 0.
    if (Data::User::Saved().coin < ConstData::openCardCoin) {
        OpenPopup<UIPopupShop>();
        return;
    }
    Controller::User::AddCoin(-ConstData::openCardCoin);
    OpenPaidCard();
}

// Runs after payment only: once OnClickCoin has taken the coins, or as the reward of the
// advertisement.
void UIPopupSelectOpenCard::OpenPaidCard() {
    if (m_actionOpenCard) m_actionOpenCard(m_index);
    Close();
}
