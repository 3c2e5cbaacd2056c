#pragma once

#include "engine/scene/Component.h"

class Collider;
struct Contact;

/// Reports the collisions of one part of a body, such as the feet.
class ColliderCallback : public Component {
    COMPONENT(ColliderCallback, Component)
public:
    void SetCallback(std::function<void(const Contact&)> action) { m_actionCallback = std::move(action); }

private:
    void OnActivate() override;

    Collider* m_collider = nullptr;
    std::function<void(const Contact&)> m_actionCallback;
};
