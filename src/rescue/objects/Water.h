#pragma once

#include "rescue/objects/EventMapObject.h"

class Rigidbody;

/// One drop of water. It boils away on lava, and on the stone that lava leaves.
class Water : public Component {
    COMPONENT(Water, Component)
public:
    void SetData(RemoveAction actionRemove) { m_actionRemove = std::move(actionRemove); }

private:
    void OnActivate() override;

    Rigidbody* m_rigidbody = nullptr;
    RemoveAction m_actionRemove;
};
