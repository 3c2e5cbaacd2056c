/*
 * Sells the decorations of the current place. A tap on an open item leads to the cash shop or to
 * the confirmation popup, depending on the cash at hand. After a confirmation the row shrinks,
 * then CompletePurchase records the purchase, closes the catalogue and opens the preview. While
 * the row shrinks, m_isPlayEffect holds off closing and further purchases.
 */
#include "screens/places/UIPopupPlace.h"

#include "data/controllers/PlaceController.h"
#include "data/views/UserData.h"
#include "screens/places/PlaceGauge.h"
#include "screens/places/UIPlaceItem.h"
#include "screens/places/UIPopupBuyPlaceItem.h"
#include "screens/places/UIPopupPlacePreview.h"
#include "screens/shops/UIPopupCashShop.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Rows.h"
#include "shell/ui/Screens.h"
#include "shell/ui/UICash.h"
#include "shell/ui/UIGem.h"

namespace {

constexpr size_t kRowCount = 10;

}  // namespace

REGISTER_COMPONENT(UIPopupPlace, m_maxGaugeValue, m_transRootCoin, m_textTitle, m_btnClose, m_imgPlace, m_textProgress,
                   m_textProgressValue, m_rectGauge, m_transRootItem, m_objAllBought);

void UIPopupPlace::OnActivate() {
    Base::OnActivate();
    m_isPlayEffect = false;
    UIGem::Under(m_transRootCoin, ShopButton::On);
    UICash::Under(m_transRootCoin, ShopButton::On);
    // Set before the calls below, which all read the place through this pointer.
    m_placeData = Data::Place::GetCurrentData();
    SetProgress();
    SetItems();
    FollowLanguage(&UIPopupPlace::SetTranslate);
}

void UIPopupPlace::AddButtonEvent() {
    Bind(m_btnClose, &UIPopupPlace::OnClickClose, Click::Silent);
    // The back key takes the same way out as the button, so it is held off during a purchase too.
    // Both are silent because OnClickClose plays the sound itself, and not when it refuses.
    BindBackKey(&UIPopupPlace::OnClickClose, Click::Silent);
}

void UIPopupPlace::SetProgress() {
    m_imgPlace->SetSprite(SpriteManager::GetPlaceIcon(m_placeData->type, /*isFull=*/true));
    ShowPlaceProgress(*m_placeData, *m_rectGauge, m_maxGaugeValue, *m_textProgressValue);
    m_objAllBought->SetActive(Controller::Place::IsAllOpenPlace(*m_placeData));
}

void UIPopupPlace::SetItems() {
    BuildRows(m_arrayPlaceItem, kRowCount, m_transRootItem);
    for (size_t i = 0; i < m_arrayPlaceItem.size(); ++i) {
        UIPlaceItem& row = *m_arrayPlaceItem[i];
        if (i < m_placeData->placeItems.size()) {
            row.SetData(m_placeData->type, m_placeData->placeItems[i], Callback(&UIPopupPlace::CallbackClickPlace));
        } else {
            // Rows beyond the place's items are hidden: with 7 items, rows 7 to 9 are switched
            // off.
            row.SetActive(false);
        }
    }
}

void UIPopupPlace::SetTranslate() {
    SetLabel(m_textTitle, m_placeData->translate);
    SetLabel(m_textProgress, "Normal199");
}

void UIPopupPlace::OnClickClose() {
    if (m_isPlayEffect) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::button);
    Close();
}

void UIPopupPlace::CallbackClickPlace(const PlaceItemData& item) {
    if (item.saveData->state != LOCK_STATE::OPEN || m_isPlayEffect) return;
    // A catalogue that is closing would be gone before it could record the purchase.
    if (GetPopupState() == POPUP_ANIMATION_STATE::CLOSE_PLAYING_ANIMATION) return;

    // Cash equal to the price is enough: 500 buys an item that costs 500.
    if (Data::User::Saved().cash < item.price) {
        OpenPopup<UIPopupCashShop>();
    } else {
        OpenPopup<UIPopupBuyPlaceItem>(item, Callback(&UIPopupPlace::CallbackBuy));
    }
}

void UIPopupPlace::CallbackBuy(const PlaceItemData& item) {
    m_isPlayEffect = true;
    // The index serves as the row number, so an item's index must equal its position in
    // placeItems, the order in which SetItems fills the rows.
    m_arrayPlaceItem.at(item.index)->ShowButtonEffect([this, &item] { Start(CompletePurchase(item)); });
}

Routine UIPopupPlace::CompletePurchase(const PlaceItemData& item) {
    // The shrinking tween calls back from inside its own routine; the rest waits for the next
    // frame.
    co_await NextFrame();
    m_isPlayEffect = false;
    // Recorded before the preview opens, because the preview draws bought decorations and the
    // check below asks whether any are left to buy.
    Controller::Place::OpenPlaceItem(*m_placeData, item);
    Close();

    auto* preview = OpenPopup<UIPopupPlacePreview>();
    // The purchase stands even if no preview opens.
    if (!preview) co_return;
    if (Controller::Place::IsAllOpenPlace(*m_placeData)) {
        preview->CompletePlace(*m_placeData, item, Controller::Place::AppearAdsCash);
    } else {
        preview->OpenNewItem(*m_placeData, item, Controller::Place::AppearAdsCash);
    }
}
