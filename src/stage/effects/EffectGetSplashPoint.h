#pragma once

#include "stage/effects/TravellingEffect.h"

/// A point of energy that swells and darts into the splash gauge.
class EffectGetSplashPoint : public TravellingEffect {
    COMPONENT(EffectGetSplashPoint, TravellingEffect)
public:
    using OnRemove = std::function<void(EffectGetSplashPoint&)>;

    void ShowEffect(const Node& gauge, Action onComplete, OnRemove callBackRemove);

private:
    Routine Fly(Vec3 goal, Action onComplete, OnRemove callBackRemove);

    RoutineHandle m_coroutineEffectScale;
};
