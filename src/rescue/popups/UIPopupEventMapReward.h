#pragma once

#include "shell/sound/SoundTypes.h"
#include "shell/ui/PopupBase.h"

class UICash;
class UIGem;

/// Flies the coins and the cash of a level's first clear into their counters, and then closes by itself.
class UIPopupEventMapReward : public PopupBase {
    COMPONENT(UIPopupEventMapReward, PopupBase)
public:
    static constexpr Backdrop kBackdrop{.backAlpha = 0.5f};

    /// The amounts are already pending, and at least one of them is above zero.
    void SetData(int coin, int cash);

private:
    /// One of the two rewards on its way.
    struct Flight {
        Node* icon;
        Node* target;
        Node* particle;
        SOUND_EFFECT_TYPE sound;
        void (*pay)();
    };

    void OnActivate() override;
    Routine MoveReward(Flight flight);

    Node* m_transRootCoin = nullptr;
    Node* m_objParticleCoin = nullptr;
    Node* m_objParticleCash = nullptr;
    Node* m_objCoin = nullptr;
    Node* m_transCoin = nullptr;
    Text* m_textCoin = nullptr;
    Node* m_objCash = nullptr;
    Node* m_transCash = nullptr;
    Text* m_textCash = nullptr;
    Text* m_textTitle = nullptr;
    /// The flights that have not landed.
    int m_moveCount = 0;
    UIGem* m_uiGem = nullptr;
    UICash* m_uiCash = nullptr;
};
