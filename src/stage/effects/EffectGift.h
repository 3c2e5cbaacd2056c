#pragma once

#include "stage/effects/TravellingEffect.h"

/// A present swooping to the board's lower right.
class EffectGift : public TravellingEffect {
    COMPONENT(EffectGift, TravellingEffect)
public:
    void ShowEffect(Action onComplete, std::function<void(EffectGift&)> onDestory);
};
