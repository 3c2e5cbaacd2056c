#pragma once

#include "screens/levels/UIReadyScrollBlocks.h"
#include "shell/ui/PopupBaseAnimation.h"

class RecyclingList;
class UISpyFigure;

/// The gate into the level chosen with Controller::Ingame::SetLevel. Every opening prepares a fresh board, previews it,
/// and offers extra balls for an advertisement.
class UIPopupReady : public PopupBaseAnimation {
    COMPONENT(UIPopupReady, PopupBaseAnimation)

    void OnCreate() override;
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetTranslate();
    void SetPlayable(bool isPlayable);
    void SetTileData();
    Component* GetCellView(int index);

    void OnClickPlay();
    void OnClickClose();
    void OnClickAddBall();
    void CallbackCompleteAds();

    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Button* m_btnPlay = nullptr;
    Button* m_btnAddBall = nullptr;
    Text* m_textAddball = nullptr;
    Node* m_objNoAds = nullptr;
    RecyclingList* scroller = nullptr;
    UISpyFigure* m_figure = nullptr;
    /// Stands in for the preview of a map that cannot be read.
    Node* m_objBroken = nullptr;
    Text* m_textBroken = nullptr;

    /// The previewed rows, from the bottom up.
    std::vector<UIReadyScrollBlocks::Tiles> m_tileData;
};
