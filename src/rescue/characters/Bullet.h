#pragma once

#include "engine/scene/Component.h"

class Rigidbody;

/// A turret's shot. It flies level, and is spent on the first thing that it touches.
class Bullet : public Component {
    COMPONENT(Bullet, Component)
public:
    void Shot(bool isRight);

private:
    void OnActivate() override;

    Rigidbody* m_rigidbody = nullptr;
};
