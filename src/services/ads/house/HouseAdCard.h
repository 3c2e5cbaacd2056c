#pragma once

#include "engine/scene/Component.h"

class Button;
class HouseTip;
class Image;
class Text;

/// A house advertisement that fills the screen and takes all input, the back key included. It runs on real time.
class HouseAdCard : public Component {
    COMPONENT(HouseAdCard, Component)

public:
    static constexpr float kRewardSeconds = 3;
    static constexpr float kInterstitialSeconds = 1;

    /// `onClose` learns whether the card was watched to its end.
    void Open(int tip, bool isRewarded, std::function<void(bool isWatched)> onClose);
    bool IsWatched() const { return m_watchedSeconds >= Duration(); }
    /// A rewarded card can be skipped; an interstitial stays until it has been watched.
    void Dismiss();

private:
    void OnActivate() override;
    void OnFrame() override;

    float Duration() const { return m_isRewarded ? kRewardSeconds : kInterstitialSeconds; }
    void ShowProgress();

    HouseTip* m_tip = nullptr;
    Node* m_objWait = nullptr;
    Image* m_imgProgress = nullptr;
    Text* m_textWait = nullptr;
    Node* m_objGift = nullptr;
    Button* m_btnSkip = nullptr;
    Text* m_textSkip = nullptr;
    Button* m_btnClose = nullptr;
    Text* m_textClose = nullptr;

    bool m_isRewarded = false;
    float m_watchedSeconds = 0;
    std::function<void(bool)> m_onClose;
};
