/*
 * Declares the popup that presents a newly won spy.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

class UISpyFigure;

/// Welcomes the spy who has just been won.
class UIPopupSpyGet : public PopupBaseAnimation {
    COMPONENT(UIPopupSpyGet, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();

    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    // Gets its spy from Data::Spy::selectSpy on activation, so the popup needs no SetData.
    UISpyFigure* m_figure = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnConfirm = nullptr;
    Text* m_textConfirm = nullptr;
};
