#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIPlaceItem;
struct PlaceData;
struct PlaceItemData;

/// The catalogue of the current place's decorations, where cash is spent.
class UIPopupPlace : public PopupBaseAnimation {
    COMPONENT(UIPopupPlace, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    void SetProgress();
    void SetItems();
    void SetTranslate();

    void OnClickClose();
    void CallbackClickPlace(const PlaceItemData& item);
    void CallbackBuy(const PlaceItemData& item);
    Routine CompletePurchase(const PlaceItemData& item);

    float m_maxGaugeValue = 363;
    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Image* m_imgPlace = nullptr;
    Text* m_textProgress = nullptr;
    Text* m_textProgressValue = nullptr;
    Node* m_rectGauge = nullptr;
    Node* m_transRootItem = nullptr;
    /// Takes the list's place once the last place is finished.
    Node* m_objAllBought = nullptr;

    /// From the confirmation until the purchase is recorded.
    bool m_isPlayEffect = false;
    const PlaceData* m_placeData = nullptr;
    std::vector<UIPlaceItem*> m_arrayPlaceItem;
};
