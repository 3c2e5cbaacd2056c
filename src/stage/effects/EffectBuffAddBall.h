#pragma once

#include "data/enums/BoardEnums.h"
#include "stage/effects/TravellingEffect.h"

struct GameBuffData;
class SpriteRenderer;

/// The icon of a collected add-ball buff, which drops to the floor and later slides over to the returning balls.
class EffectBuffAddBall : public TravellingEffect {
    COMPONENT(EffectBuffAddBall, TravellingEffect)
public:
    using OnIcon = std::function<void(EffectBuffAddBall&)>;
    using OnJoin = std::function<void(BUFF_TYPE)>;

    void ShowDropEffect(GameBuffData& buffData, OnIcon onComplete);
    /// Slides to below the world point `target`. One that is still falling lands first; one that is already on its
    /// way carries on.
    void ShowSumEffect(Vec3 target, OnJoin onComplete, OnIcon onCompleteDelete);
    const GameBuffData* GetGameBuffData() const { return m_buffData.get(); }

private:
    Routine Slide(float targetX, OnJoin onComplete, OnIcon onCompleteDelete);

    SpriteRenderer* m_spriterRenderAddBall = nullptr;
    std::shared_ptr<GameBuffData> m_buffData;
    RoutineHandle m_coroutineSum;
};
