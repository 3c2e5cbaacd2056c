#pragma once

#include "shell/ui/UIWidget.h"

class UISpyFigure;

/// The player's spy on the result, celebrating or knocked out.
class UIResultMainSpy : public UIWidget {
    COMPONENT(UIResultMainSpy, UIWidget)

    void OnActivate() override;
    void SetSpy();

    UISpyFigure* m_figure = nullptr;
};
