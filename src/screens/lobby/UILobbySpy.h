#pragma once

#include "shell/ui/UIWidget.h"

class UISpyFigure;

/// The selected spy, who stands in the lobby and celebrates when touched.
class UILobbySpy : public UIWidget {
    COMPONENT(UILobbySpy, UIWidget)

    void OnActivate() override;

    Button* m_btnSpy = nullptr;
    UISpyFigure* m_figure = nullptr;
};
