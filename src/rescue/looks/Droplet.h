#pragma once

#include "engine/scene/Component.h"

class Rigidbody;

/// Shapes the picture of one drop: flat at rest, so that many merge into a pool, and long as it falls, into a stream.
class Droplet : public Component {
    COMPONENT(Droplet, Component)
    void OnFrame() override;

    Rigidbody* m_rigidbody = nullptr;
    Node* m_transShape = nullptr;
};
