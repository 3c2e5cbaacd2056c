/*
 * Draws one island of the map from a place's saved state and its position in the list. SetData
 * stores the place and the callback, sets the picture, lock, gauge and button, then lets TakeSide
 * lay the island out. A tap hands the stored place back to the owner.
 */
#include "screens/places/UIMapItem.h"

#include "data/views/PlaceData.h"
#include "engine/render/Sprite.h"
#include "screens/places/PlaceGauge.h"
#include "shell/sprites/SpriteManager.h"
#include "shell/ui/Screens.h"
#include "shell/ui/Tint.h"

REGISTER_COMPONENT(UIMapItem, m_maxGaugeValue, m_btnMap, m_textName, m_objLock, m_objComplete, m_imgPad, m_objGauge,
                   m_rectGaugeValue, m_textGauge, m_transSea, m_objRoute, m_imgSight, m_sights);

void UIMapItem::OnActivate() {
    Bind(m_btnMap, [this] {
        if (m_actionClick) m_actionClick(*m_placeData);
    });
    FollowLanguage(&UIMapItem::SetTranslate);
}

void UIMapItem::SetData(const PlaceData& placeData, OnClick actionClick) {
    m_placeData = &placeData;
    m_actionClick = std::move(actionClick);

    const LOCK_STATE state = placeData.saveData->state;
    const bool isLocked = state == LOCK_STATE::CLOSE;
    m_imgPad->SetSprite(SpriteManager::GetPlaceIcon(placeData.type, /*isFull=*/!isLocked));
    m_imgPad->SetColor(DimmedIf(isLocked));
    m_objLock->SetActive(isLocked);
    m_objGauge->SetActive(state == LOCK_STATE::OPEN);
    m_objComplete->SetActive(state == LOCK_STATE::COMPLETE);
    // A finished place alone can be tapped, which matches the check in
    // UIPopupMap::CallbackClickMap.
    m_btnMap->SetInteractable(state == LOCK_STATE::COMPLETE);
    ShowPlaceProgress(placeData, *m_rectGaugeValue, m_maxGaugeValue, *m_textGauge);
    TakeSide();
    SetTranslate();
}

void UIMapItem::TakeSide() {
    // The template's island lies on the left. Every second one is its mirror image, so the route zigzags.
    const float mirror = m_placeData->index % 2 == 0 ? 1 : -1;
    Node& island = m_btnMap->GetNode();
    // The absolute value makes this repeatable when a row is filled again: an x of 120 or -120
    // becomes -120 for an even index and 120 for an odd one.
    island.SetAnchoredPosition({-mirror * std::abs(island.AnchoredPosition().x), island.AnchoredPosition().y});
    m_transSea->SetScale({mirror, 1, 1});
    // The last island has no next one to lead to. This compares addresses, so SetData needs the
    // element of placeDatas itself, not a copy.
    m_objRoute->SetActive(m_placeData != &Data::Place::placeDatas.back());
    // The sights repeat in turn: with three of them, index 4 takes number 1. The list must not be
    // empty.
    m_imgSight->SetSprite(m_sights[m_placeData->index % m_sights.size()]);
}

void UIMapItem::SetTranslate() {
    if (m_placeData) SetLabel(m_textName, m_placeData->translate);
}
