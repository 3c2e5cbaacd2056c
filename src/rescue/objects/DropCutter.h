#pragma once

#include "rescue/IEventActivate.h"
#include "rescue/objects/EventMapObject.h"

class Rigidbody;

/// A blade that hangs still until its group fires, then falls and shatters on the first thing that it touches.
class DropCutter : public Component, public IEventActivate {
    COMPONENT(DropCutter, Component)
public:
    void SetData(RemoveAction actionRemove);
    void ActivateObject() override;

private:
    void OnActivate() override;

    Rigidbody* m_rigidbody = nullptr;
    RemoveAction m_actionRemove;
};
