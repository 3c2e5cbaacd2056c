#pragma once

#include "engine/scene/Component.h"

struct Contact;

/// A side or the ceiling of the board, which lights up when a ball hits the collider on its node.
class GameWall : public Component {
    COMPONENT(GameWall, Component)
    void OnActivate() override;
    void OnDeactivate() override;
    void OnCollision(const Contact& contact);
    Routine Flash();

    Node* m_objCollisionEffect = nullptr;
    RoutineHandle m_coroutineCollisionEffect;
};
