#pragma once

#include "shell/ui/PopupBase.h"

/// Points at the brick to break first in the two levels that teach rescues. Touches pass through it.
class UIPopupEventMapGuide : public PopupBase {
    COMPONENT(UIPopupEventMapGuide, PopupBase)
public:
    static constexpr Backdrop kBackdrop{.backAlpha = 0, .isBackRaycastTarget = false};

    /// The set for level 5, or the one for level 15.
    void SetData(bool isStage5);

private:
    void OnActivate() override;
    void SetTranslate();
    Routine FitPads();

    Node* m_objHandStage5 = nullptr;
    Node* m_rectExplainPadStage5 = nullptr;
    Text* m_textExplainStage5 = nullptr;
    Node* m_objHandStage10 = nullptr;
    Node* m_rectExplainPadStage10 = nullptr;
    Text* m_textExplainStage10 = nullptr;
    Node* m_objLightStage5 = nullptr;
    Node* m_objLightStage10 = nullptr;
};
