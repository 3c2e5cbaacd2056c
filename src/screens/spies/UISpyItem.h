#pragma once

#include "shell/ui/UIWidget.h"

struct SpyData;

/// One spy's file in the collection: its picture, the level that unlocks it, and the way to its card game.
class UISpyItem : public UIWidget {
    COMPONENT(UISpyItem, UIWidget)

public:
    using OnClick = std::function<void(const SpyData&)>;

    void SetData(const SpyData& spyData, OnClick actionClick, OnClick actionClickAds);

private:
    void OnActivate() override;
    void SetTranslate();
    void Report(const OnClick& action) const;

    Button* m_btnSpy = nullptr;
    Node* m_objLock = nullptr;
    Node* m_objSelected = nullptr;
    Text* m_textLevel = nullptr;
    Image* m_imgSpy = nullptr;
    Button* m_btnAds = nullptr;
    Text* m_textFree = nullptr;

    const SpyData* m_spyData = nullptr;
    OnClick m_actionClick;
    OnClick m_actionClickAds;
};
