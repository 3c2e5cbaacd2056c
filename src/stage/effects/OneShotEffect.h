#pragma once

#include "engine/scene/Component.h"

/// An effect that is only seen. Once it has started nobody holds it, and it destroys itself.
class OneShotEffect : public Component {
    COMPONENT(OneShotEffect, Component)
public:
    void ShowEffect();
    void Close();

private:
    /// In scaled seconds.
    float m_life = 1;
};

/// One that starts as soon as it is active.
class SelfStartingEffect : public OneShotEffect {
    COMPONENT(SelfStartingEffect, OneShotEffect)
    void OnActivate() override { ShowEffect(); }
};
