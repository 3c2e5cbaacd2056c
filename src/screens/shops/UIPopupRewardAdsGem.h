#pragma once

#include "shell/ui/PopupBaseAnimation.h"

/// The offer of more coins that follows the coin shop. It keeps the clock stopped until it closes.
class UIPopupRewardAdsGem : public PopupBaseAnimation {
    COMPONENT(UIPopupRewardAdsGem, PopupBaseAnimation)

    GameTime UseOfGameTime() const override { return GameTime::Stops; }
    void OnActivate() override;
    void AddButtonEvent() override;
    void OnDeactivate() override;

    void SetTranslate();
    void CallbackCompleteAds();

    Text* m_textTitle = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textExplain = nullptr;
    Text* m_textGemCount = nullptr;
    Button* m_btnShowAds = nullptr;
    Text* m_textShowAds = nullptr;
    Node* m_objNoAds = nullptr;
};
