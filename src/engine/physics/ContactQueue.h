#pragma once

#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Contact.h"

/// Collects the contacts that begin in a step, and delivers them after it, when handlers are free to change anything.
class ContactQueue : public b2ContactListener {
public:
    /// Finds the triggers that were entered anywhere on the bodies' ways through the step just made. Box2D's sensors
    /// alone would report them a step late, and miss those that a fast body has passed right through.
    void CollectTriggers(b2World& world);
    /// Triggers first: a ball that lands has passed its last buff before that.
    void Deliver();

private:
    struct Side {
        Side(Collider& touching);
        /// False once the collider has left the world, even if it is back.
        bool IsPresent() const;

        Collider* collider;
        uint64_t stay;
    };

    struct Entry {
        Side a;
        Side b;
        Vec2 point{0};
        /// From a to b.
        Vec2 normal{0};
    };

    using Kind = Event<const Contact&> ContactEvents::*;

    void BeginContact(b2Contact* contact) override;
    static bool AlreadyTouch(b2Contact& contact);
    static bool MetOnTheWay(b2Fixture& a, b2Fixture& b);
    /// Notes that two colliders overlap in this step, and gives true unless they did in the last.
    bool BeginTouch(Collider& a, Collider& b) const;
    static void Deliver(std::vector<Entry>& entries, Kind kind);
    static void Tell(const Side& own, const Side& other, Vec2 point, Vec2 normal, Kind kind);

    std::vector<Entry> m_collisions;
    std::vector<Entry> m_triggers;
    uint64_t m_step = 0;
};
