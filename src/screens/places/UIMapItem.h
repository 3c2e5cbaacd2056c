#pragma once

#include <vector>

#include "shell/ui/UIWidget.h"

struct PlaceData;

/// One island of the map: locked, being decorated or finished.
class UIMapItem : public UIWidget {
    COMPONENT(UIMapItem, UIWidget)

public:
    using OnClick = std::function<void(const PlaceData&)>;

    void SetData(const PlaceData& placeData, OnClick actionClick);

private:
    void OnActivate() override;
    void SetTranslate();
    void TakeSide();

    float m_maxGaugeValue = 233;
    Button* m_btnMap = nullptr;
    Text* m_textName = nullptr;
    Node* m_objLock = nullptr;
    Node* m_objComplete = nullptr;
    Image* m_imgPad = nullptr;
    Node* m_objGauge = nullptr;
    Node* m_rectGaugeValue = nullptr;
    Text* m_textGauge = nullptr;
    /// The open water beside the island, with the route to the next one and something to see on the way.
    Node* m_transSea = nullptr;
    Node* m_objRoute = nullptr;
    Image* m_imgSight = nullptr;
    std::vector<const Sprite*> m_sights;

    OnClick m_actionClick;
    const PlaceData* m_placeData = nullptr;
};
