#pragma once

#include "shell/ui/UIWidget.h"

/// The result's card that shows how far the current place is decorated, and leads there.
class UIResultPlace : public UIWidget {
    COMPONENT(UIResultPlace, UIWidget)

    void OnActivate() override;
    void SetProgress();

    float m_maxGaugeValue = 157;
    Button* m_btnPlace = nullptr;
    Image* m_imgPlacePad = nullptr;
    Image* m_imgActivePlacePad = nullptr;
    Node* m_rectPlaceGague = nullptr;
    Text* m_textPlaceOpenCount = nullptr;
    Text* m_textPlace = nullptr;
};
