#pragma once

#include <vector>

#include "shell/ui/PopupBaseAnimation.h"

class UIPlayTimeReward;

/// The rewards for minutes played, as markers on a gauge.
class UIPopupPlayTime : public PopupBaseAnimation {
    COMPONENT(UIPopupPlayTime, PopupBaseAnimation)

public:
    /// How far along the gauge that marker of `count` stands; 0 for a negative index.
    float GetPlayTimeItemPosiX(int index, int count) const;

#if CAROM_DEVELOPER
    /// Set it to add ten seconds of play.
    bool ttt = false;
#endif

private:
    void OnActivate() override;
    void AddButtonEvent() override {
        BindClose(m_btnOK);
    }
    void OnDeactivate() override;
#if CAROM_DEVELOPER
    void OnFrame() override;
#endif

    void SetTranslate();
    void CreateRewards();
    void SetPlayTime();

    float m_maxTimeBonusGaugeValue = 552;
    Node* m_transRootUIGem = nullptr;
    Text* m_textTitle = nullptr;
    Node* m_rectTimeBonusGauge = nullptr;
    Node* m_transRootPlayBonus = nullptr;
    Button* m_btnOK = nullptr;
    Text* m_textOK = nullptr;

    std::vector<UIPlayTimeReward*> m_arrayPlaytimeRewards;
};
