#pragma once

#include "shell/ui/PopupBaseAnimation.h"

struct BallData;

/// Hands over the ball that the player has just bought.
class UIPopupGetItem : public PopupBaseAnimation {
    COMPONENT(UIPopupGetItem, PopupBaseAnimation)

public:
    /// `actionOK` runs as the popup starts to close.
    void SetData(const BallData& ballData, Action actionOK = {});

private:
    GameTime UseOfGameTime() const override { return GameTime::Ignores; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void OnClickReceive();

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Image* m_imgItem = nullptr;
    Text* m_textAddBall = nullptr;
    Button* m_btnReceive = nullptr;
    Text* m_textReceive = nullptr;

    const BallData* m_ballData = nullptr;
    Action m_actionReceive;
};
