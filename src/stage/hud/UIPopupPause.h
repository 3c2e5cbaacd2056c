/*
 * Declares the pause popup, whose buttons all leave through CloseAs with one of three outcomes.
 * The outcome is kept in m_closeType until the closing animation has ended, and is acted on then.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

class UISpyFigure;

/// Holds the level still, with the two sound switches and the ways on: resume, restart or the lobby.
class UIPopupPause : public PopupBaseAnimation {
    COMPONENT(UIPopupPause, PopupBaseAnimation)

public:
    // LOBBY and RETRY both release the level and change the scene, while CONTINUE does no more
    // than close the popup.
    enum class CLOSE_TYPE { LOBBY, RETRY, CONTINUE };

private:
    GameTime UseOfGameTime() const override { return GameTime::Stops; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnCompleteCloseAniamtion() override;
    void OnDeactivate() override;
    Routine StopTime();

    void SetTranslate();
    void ChangeBGM();
    void ChangeSFX();

    void OnClickBGM();
    void OnClickSFX();
    void OnClickLobby();
    void OnClickRestart() { CloseAs(CLOSE_TYPE::RETRY); }
    void OnClickContinue() { CloseAs(CLOSE_TYPE::CONTINUE); }
    // The close button and the back key resume the level, just as the continue button does.
    void OnClickClose() { OnClickContinue(); }
    void CloseAs(CLOSE_TYPE type);

    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnBGM = nullptr;
    Image* m_imgBGM = nullptr;
    const Sprite* m_spriteEnableBGM = nullptr;
    const Sprite* m_spriteDisableBGM = nullptr;
    Button* m_btnSFX = nullptr;
    Image* m_imgSFX = nullptr;
    const Sprite* m_spriteEnableSFX = nullptr;
    const Sprite* m_spriteDisableSFX = nullptr;
    Button* m_btnLobby = nullptr;
    Button* m_btnRestart = nullptr;
    Button* m_btnContinue = nullptr;
    Text* m_textContinue = nullptr;
    UISpyFigure* m_spyFigure = nullptr;

    // Starts as CONTINUE, so a close that doesn't pass through CloseAs leaves the level in play.
    CLOSE_TYPE m_closeType = CLOSE_TYPE::CONTINUE;
};
