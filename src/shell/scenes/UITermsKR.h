#pragma once

#include "shell/ui/UIWidget.h"

class Toggle;

/// Korea's consent panel: the terms of use and the privacy notice, each with a box to tick.
class UITermsKR : public UIWidget {
    COMPONENT(UITermsKR, UIWidget)

    void OnActivate() override;
    void SetText();
    Routine SetTextSize();
    void CheckAgree();
    void Close();

    Text* m_textUsed = nullptr;
    Text* m_textPersonal = nullptr;
    Toggle* m_toggleUsed = nullptr;
    Toggle* m_togglePersonal = nullptr;
};
