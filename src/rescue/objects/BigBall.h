#pragma once

#include "rescue/objects/EventMapObject.h"
#include "rescue/objects/HingeObject.h"

class Rigidbody;
class SpriteRenderer;
struct Contact;

/// A ball, rock, mace or pendulum. It crushes whoever it lands on, and blinks out once it has hit anything but a wall.
class BigBall : public HingeObject {
    COMPONENT(BigBall, HingeObject)
public:
    void SetData(Rope* rope, float distance, RemoveAction actionRemove);

private:
    void OnActivate() override;
    void OnTrigger(const Contact& contact);

    Rigidbody* m_rigidbody = nullptr;
    SpriteRenderer* m_renderer = nullptr;
    RemoveAction m_actionRemove;
};
