#pragma once

#include "shell/ui/UIWidget.h"

class UISpyFigure;
struct SpyData;

/// The result's card that shows the way to the next spy, or one who is waiting to be won, and leads to the spies.
class UIResultSpy : public UIWidget {
    COMPONENT(UIResultSpy, UIWidget)

    void OnActivate() override;
    void SetProgress();
    void SetTranslate();

    float m_maxGaugeValue = 157;
    Button* m_btnSpy = nullptr;
    UISpyFigure* m_figure = nullptr;
    Node* m_rectPlaceGague = nullptr;
    Text* m_textSpyGaugeValue = nullptr;
    Text* m_textSpy = nullptr;

    /// Unlocked and not yet won, if any spy is.
    const SpyData* m_spyNewData = nullptr;
};
