#pragma once

#include <vector>

#include "shell/ui/UIWidget.h"

struct ParadeData;

/// A step of the parade: taken, the one to take now, or locked.
class UIParadeItem : public UIWidget {
    COMPONENT(UIParadeItem, UIWidget)

public:
    using OnClick = std::function<void(const ParadeData&)>;

    void SetData(const ParadeData& paradeData, OnClick actionClick);

private:
    void OnActivate() override;

    Button* m_btnParade = nullptr;
    Image* m_imgArrow = nullptr;
    Image* m_imgPad = nullptr;
    std::vector<Node*> m_arrayCoins;
    Text* m_textCoinCount = nullptr;
    Node* m_objAdsIcon = nullptr;
    Text* m_textPrice = nullptr;
    Node* m_objLock = nullptr;
    /// Lies within m_objAdsIcon, so a free step never shows it.
    Node* m_objNoAds = nullptr;
    Node* m_objCurrent = nullptr;
    Node* m_objClose = nullptr;
    std::vector<const Sprite*> m_arraySpritePad;

    const ParadeData* m_paradeData = nullptr;
    OnClick m_actionClick;
};
