#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class ScrollView;
class UIMapItem;
struct PlaceData;

/// The chart of all places, from which a finished one can be visited again.
class UIPopupMap : public PopupBaseAnimation {
    COMPONENT(UIPopupMap, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    void SetData();
    void CallbackClickMap(const PlaceData& placeData);

    Node* m_transRootCoin = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    ScrollView* m_scrollView = nullptr;
    Node* m_transRootItem = nullptr;

    std::vector<UIMapItem*> m_arrayMapItem;
};
