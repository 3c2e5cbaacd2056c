/*
 * Shows the progress of the current place in three ways: a partly filled icon, a gauge bar and a
 * count of bought items. SetProgress redraws them together when the place's items change, and the
 * button opens the place popup.
 */
#include "screens/levels/UIResultPlace.h"

#include "data/controllers/PlaceController.h"
#include "data/views/PlaceData.h"
#include "screens/places/UIPopupPlace.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"

REGISTER_COMPONENT(UIResultPlace, m_maxGaugeValue, m_btnPlace, m_imgPlacePad, m_imgActivePlacePad, m_rectPlaceGague,
                   m_textPlaceOpenCount, m_textPlace);

void UIResultPlace::OnActivate() {
    Bind(m_btnPlace, [] { OpenPopup<UIPopupPlace>(); });
    FollowLanguage([this] { SetLabel(m_textPlace, "Normal225"); });
    Follow(Controller::Place::m_eventChangePlaceItem, &UIResultPlace::SetProgress);
}

void UIResultPlace::SetProgress() {
    const PlaceData& place = *Data::Place::GetCurrentData();
    // Both images get the same full icon; the active one is then filled just as far as the
    // progress reaches.
    const Sprite* icon = SpriteManager::GetPlaceIcon(place.type, /*isFull=*/true);
    m_imgPlacePad->SetSprite(icon);
    m_imgActivePlacePad->SetSprite(icon);

    const auto share = static_cast<float>(place.Progress());
    m_imgActivePlacePad->SetFillAmount(share);
    // With the default maximum of 157, a share of 0.5 makes the bar 78.5 wide.
    m_rectPlaceGague->SetWidth(share * m_maxGaugeValue);
    m_textPlaceOpenCount->SetText(Format("{0}/{1}", place.CountBought(), std::ssize(place.placeItems)));
}
