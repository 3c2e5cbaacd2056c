/*
 * Draws one step of a row that is bought in order, by comparing the step's index with the saved
 * one. SetData sets the whole look and opens the button for the current step alone. The saved
 * index is read only there, so after a purchase the items need SetData again.
 */
#include "screens/daily/UIParadeItem.h"

#include "data/views/ParadeData.h"
#include "data/views/UserData.h"
#include "engine/render/Sprite.h"
#include "screens/daily/DailyRewards.h"
#include "shell/ui/Screens.h"
#include "shell/ui/Tint.h"

REGISTER_COMPONENT(UIParadeItem, m_btnParade, m_imgArrow, m_imgPad, m_arrayCoins, m_textCoinCount, m_objAdsIcon,
                   m_textPrice, m_objLock, m_objNoAds, m_objCurrent, m_objClose, m_arraySpritePad);

void UIParadeItem::OnActivate() {
    FollowLanguage([this] { SetLabel(m_textPrice, "Normal20"); });
    FollowRewardState(m_objNoAds);
    Bind(m_btnParade, [this] {
        if (m_paradeData) Call(m_actionClick, *m_paradeData);
    });
}

void UIParadeItem::SetData(const ParadeData& paradeData, OnClick actionClick) {
    // The record is borrowed and is read again on a click, so it must stay alive as long as the
    // item can be clicked.
    m_paradeData = &paradeData;
    m_actionClick = std::move(actionClick);

    const int index = paradeData.index;
    // The pads repeat along the row: with three of them, index 4 takes pad 1. The array must not
    // be empty.
    m_imgPad->SetSprite(m_arraySpritePad[index % m_arraySpritePad.size()]);
    // Index 0 shows the first picture, 1 and 2 the second, and 3 onwards the third.
    DailyRewards::ShowPictureFor(index, m_arrayCoins, {1, 3});
    m_textCoinCount->SetNumber(paradeData.reward);
    m_objAdsIcon->SetActive(paradeData.type == PURCHASE_TYPE::ADS);

    // With a saved index of 2, items 0 and 1 are closed with dimmed arrows, item 2 can be clicked,
    // and those from 3 on are locked.
    const int current = Data::User::Saved().paradeBuyIndex;
    m_objClose->SetActive(index < current);
    m_imgArrow->SetColor(DimmedIf(index < current));
    m_objCurrent->SetActive(index == current);
    m_btnParade->SetInteractable(index == current);
    m_objLock->SetActive(index > current);
}
