#pragma once

#include "shell/ui/PopupBaseAnimation.h"

class UISpyFigure;
struct SpyData;

/// Introduces a spy, who then vanishes into the cards; the card table follows by itself.
class UIPopupSpyNew : public PopupBaseAnimation {
    COMPONENT(UIPopupSpyNew, PopupBaseAnimation)

public:
    void SetData(const SpyData& spy);

private:
    void OnActivate() override;
    void OnCompleteOpenAniamtion() override;
    void OnCompleteCloseAniamtion() override;

    Node* m_transRootSpy = nullptr;
    UISpyFigure* m_figure = nullptr;
    Text* m_textTitle = nullptr;
};
