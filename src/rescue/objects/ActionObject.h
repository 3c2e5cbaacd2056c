#pragma once

#include "rescue/IEventActivate.h"
#include "rescue/TableEventMap.h"
#include "rescue/objects/EventMapObject.h"

/// A barrier that its group takes away: a pin, which slides out, or the long wooden wall, which bursts.
class ActionObject : public Component, public IEventActivate {
    COMPONENT(ActionObject, Component)
public:
    void SetData(const TableEventMapObject& objectData, RemoveAction actionRemove);
    void ActivateObject() override;

private:
    void Remove() { Call(m_actionRemove, GetNode()); }

    /// The part that slides.
    Node* m_transRoot = nullptr;
    bool m_isExplosion = false;
    RemoveAction m_actionRemove;
};
