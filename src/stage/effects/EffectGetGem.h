#pragma once

#include "stage/effects/TravellingEffect.h"

/// A gem that leaps out of its brick and flies to the counter.
class EffectGetGem : public TravellingEffect {
    COMPONENT(EffectGetGem, TravellingEffect)
public:
    void ShowEffect(const Node& target, Action onComplete, std::function<void(EffectGetGem&)> callBackRemove);

private:
    Routine Fly(Vec3 goal);

    Node* m_objParticle = nullptr;
    Node* m_transGem = nullptr;
    Action m_onComplete;
    std::function<void(EffectGetGem&)> m_callBackRemove;
};
