#pragma once

#include <string>
#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UISpyFigure;
class UISpyItem;
struct SpyData;

/// The collection: every spy's file, and one of them in the spotlight.
class UIPopupSpy : public PopupBaseAnimation {
    COMPONENT(UIPopupSpy, PopupBaseAnimation)

public:
    /// Puts the spy in the spotlight, and selects it if it is won.
    void CallbackClickSpy(const SpyData& spy);
    /// Starts the spy's card game, if it is unlocked and not yet won.
    void CallbackClickAds(const SpyData& spy);

private:
    void OnActivate() override;
    void AddButtonEvent() override;
    void SetData();
    void CallbackAnimEnd(const std::string& animation);

    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Button* m_btnBack = nullptr;
    UISpyFigure* m_figure = nullptr;
    Node* m_transRootSpyItem = nullptr;

    std::vector<UISpyItem*> m_arraySpys;
};
