#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Rigidbody;

/// One arrow of a trap. It is harmless until it is shot, and is spent on the first thing that it then touches.
class Arrow : public Component {
    COMPONENT(Arrow, Component)
public:
    void Shoot(Vec2 velocity);

private:
    void OnActivate() override;

    Rigidbody* m_rigidbody = nullptr;
};
