#pragma once

#include "shell/ui/PopupBaseAnimation.h"

struct BallData;

/// Announces a ball that a clear has put on sale.
class UIPopupOpenBall : public PopupBaseAnimation {
    COMPONENT(UIPopupOpenBall, PopupBaseAnimation)

public:
    /// `actionClose` runs once the popup has closed, and may open it again.
    void SetData(int ballIndex, Action actionClose);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnCompleteCloseAniamtion() override;
    void SetTranslate();

    Image* m_imgIcon = nullptr;
    Text* m_textTitle = nullptr;
    Text* m_textAddBall = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnOK = nullptr;
    Text* m_textOK = nullptr;

    const BallData* m_ballData = nullptr;
    Action m_actionClose;
};
