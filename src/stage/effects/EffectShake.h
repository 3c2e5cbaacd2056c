#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Shakes its node from side to side, ever less. A new shake replaces a running one, which then never completes.
class EffectShake : public Component {
    COMPONENT(EffectShake, Component)
public:
    /// Around the place in the world where the node was made.
    void PlayShake(float shakePower, float shakeTime, Action onComplete = {});
    /// Around its parent's origin, with a swing every frame.
    void PlayShakeLocalPosi(float shakePower, float shakeTime, Action onComplete = {});
    /// Leaves the node where it is.
    void StopShake() { m_coroutineShake.Stop(); }

private:
    void OnCreate() override;
    void Play(bool isWorld, float shakePower, float shakeTime, Action onComplete);
    Routine Shake(bool isWorld, Action onComplete);

    float time = 0.5f;
    float power = 0.2f;
    Vec3 m_originPosi{0};
    RoutineHandle m_coroutineShake;
};
