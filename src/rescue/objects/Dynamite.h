#pragma once

#include "rescue/IEventActivate.h"
#include "rescue/looks/Puff.h"
#include "rescue/objects/EventMapObject.h"
#include "rescue/objects/HingeObject.h"

class Rigidbody;

/// Goes off when its group fires, or when it touches anything but a pin or a wall within the room.
class Dynamite : public HingeObject, public IEventActivate {
    COMPONENT(Dynamite, HingeObject)
public:
    void SetData(RemoveAction actionRemove, Rope* rope, float distance);
    void ActivateObject() override;

private:
    void OnActivate() override;

    Rigidbody* m_rigidbody = nullptr;
    RemoveAction m_actionRemove;
};

/// The blast. For the second that it lasts, its layer kills, spoils the treasure and sets off other dynamite.
class DynamiteExplosion : public Puff {
    COMPONENT(DynamiteExplosion, Puff)
};
