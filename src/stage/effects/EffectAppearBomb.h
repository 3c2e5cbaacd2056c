#pragma once

#include "stage/effects/TravellingEffect.h"

/// A bomb gliding to its cell.
class EffectAppearBomb : public TravellingEffect {
    COMPONENT(EffectAppearBomb, TravellingEffect)
public:
    void ShowEffect(int x, int y, Action onComplete);
};
