/*
 * Declares a popup with one gauge and one reward button, both redrawn by Refresh.
 */
#pragma once

#include "shell/ui/PopupBaseAnimation.h"

class Skeleton;

/// The mystery box. First clears fill it, and an advertisement opens it.
class UIPopupMystery : public PopupBaseAnimation {
    COMPONENT(UIPopupMystery, PopupBaseAnimation)

    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void SetTranslate();
    void Refresh();
    // Switches look, animation and clicks together, so a button that is not ready is both dimmed
    // and dead.
    void SetOpenButton(bool isFull);

    void OnClickOpen();
    void CallbackCompleteAds();

    // Width of the gauge when full; Refresh scales it by coins over the maximum.
    float m_maxGaugeValue = 473;
    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Skeleton* m_figure = nullptr;
    Node* m_objFull = nullptr;
    Node* m_rectGaugeValue = nullptr;
    Text* m_textGaugeValue = nullptr;
    Text* m_textExplain = nullptr;
    Button* m_btnOpen = nullptr;
    Animator* m_animEnableMystery = nullptr;
    Node* m_transRootButton = nullptr;
    Image* m_imgOpenPad = nullptr;
    Image* m_imgAdsIcon = nullptr;
    Text* m_textOpen = nullptr;
    Node* m_objNoAds = nullptr;
};
