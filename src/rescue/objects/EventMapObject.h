#pragma once

#include "engine/scene/Component.h"

/// How an object has the room take it away. It is handed the object's own node.
using RemoveAction = std::function<void(Node&)>;

/// Marks a template as an object that a rescue map may name.
class EventMapObject : public Component {
    COMPONENT(EventMapObject, Component)
};
