#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class Collider;
class Node;

/// Two colliders that have begun to touch, as one of them sees it. The other may have been switched off or destroyed
/// by an earlier handler of the same step, and can still be read.
struct Contact {
    Collider& own;
    Collider& other;
    /// The other collider's node, with its layer and tag.
    Node& otherNode;
    /// In the world. A trigger contact has neither point nor normal.
    Vec2 point{0};
    /// Out of the other collider.
    Vec2 normal{0};
};

/// What a collider tells of its own contacts, and a rigid body of those of all its colliders.
struct ContactEvents {
    /// Both colliders are solid.
    Event<const Contact&> m_eventCollisionEnter;
    /// Either is a trigger.
    Event<const Contact&> m_eventTriggerEnter;
};
