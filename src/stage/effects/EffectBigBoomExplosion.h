#pragma once

#include "engine/scene/Component.h"

class EffectShake;

/// The big bomb, rattling white-hot for a moment before it goes off.
class EffectBigBoomExplosion : public Component {
    COMPONENT(EffectBigBoomExplosion, Component)
public:
    void ShowEffect(Action onComplete, std::function<void(EffectBigBoomExplosion&)> callBackRemove);

private:
    void Close();

    EffectShake* m_effectShake = nullptr;
    /// A one-shot effect that is handed to the board at the end, so that the round does not wait for its smoke.
    Node* m_objBlast = nullptr;
    Action m_onComplete;
    std::function<void(EffectBigBoomExplosion&)> m_callBackRemove;
};
