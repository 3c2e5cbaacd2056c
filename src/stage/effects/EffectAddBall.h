#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Image;

/// A shower of the player's balls pouring into the launch point. It lies on a canvas, and measures in pixels.
class EffectAddBall : public Component {
    COMPONENT(EffectAddBall, Component)
public:
    /// `posi` is a world point. A shower that is still running completes at once, and this one takes its place.
    void ShowEffect(Vec3 posi, Action onComplete);
    void SetBallSptite();

private:
    void OnCreate() override;
    void OnActivate() override;
    Routine Pour();
    void Launch(size_t index);

    Node* m_objRoot = nullptr;
    Node* m_transParticle = nullptr;
    std::vector<Image*> m_arrayBalls;
    Vec3 m_target{0};
    Action m_onComplete;
};
