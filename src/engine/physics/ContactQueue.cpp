/*
 * Gathers the contacts of a step by two routes and raises their events when the step is over.
 * Box2D calls BeginContact for solid pairs, which also notes where each body's path bent.
 * CollectTriggers then walks the contact list for trigger pairs, and uses those bends to find the
 * ones met on the way. Deliver empties both lists, and leaves out colliders that have left the
 * world since.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

bool IsTrigger(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

auto CollidersOf(b2Contact& contact) {
    const Collider* a = &ColliderOf(*contact.GetFixtureA());
    const Collider* b = &ColliderOf(*contact.GetFixtureB());
    // Ordered by address, so that a pair compares equal whichever fixture comes first. std::less
    // orders unrelated pointers reliably, which a bare < does not promise.
    return std::less()(a, b) ? std::pair(a, b) : std::pair(b, a);
}

}  // namespace

ContactQueue::Side::Side(Collider& touching) : collider(&touching), stay(touching.m_stay) {}

bool ContactQueue::Side::IsPresent() const {
    // A collider that left has stay 0, and one that came back has a new number, so neither
    // matches.
    return collider->m_stay == stay;
}

void ContactQueue::BeginContact(b2Contact* contact) {
    if (IsTrigger(*contact)) return;
    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    for (const Collider* side : {&a, &b}) {
        // Noted before the return below, as MetOnTheWay needs the bend even when the collision
        // itself is not reported again.
        if (side->m_owner) side->m_owner->m_bends.push_back(ToVec2(side->m_body->GetPosition()));
    }
    // With one fixture on each side there is no second pair to look for, so the search is skipped.
    if (a.m_fixtures.size() * b.m_fixtures.size() > 1 && AlreadyTouch(*contact)) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    m_collisions.push_back({a, b, ToVec2(manifold.points[0]), ToVec2(manifold.normal)});
}

// A capsule is made of several fixtures, but begins to touch only once.
bool ContactQueue::AlreadyTouch(b2Contact& contact) {
    for (b2ContactEdge* edge = contact.GetFixtureA()->GetBody()->GetContactList(); edge; edge = edge->next) {
        b2Contact& other = *edge->contact;
        if (&other != &contact && other.IsTouching() && CollidersOf(other) == CollidersOf(contact)) return true;
    }
    return false;
}

// Box2D keeps a contact for every pair whose boxes have met on the way, and it is touching if they began overlapped.
void ContactQueue::CollectTriggers(b2World& world) {
    ++m_step;
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        if (!IsTrigger(*contact)) continue;
        b2Fixture& a = *contact->GetFixtureA();
        b2Fixture& b = *contact->GetFixtureB();
        // The sweep is tried only when Box2D does not already report an overlap.
        if (!contact->IsTouching() && !MetOnTheWay(a, b)) continue;
        if (BeginTouch(ColliderOf(a), ColliderOf(b))) m_triggers.push_back({ColliderOf(a), ColliderOf(b)});
    }
}

// Sweeps the one that went further along its way, bounces included, against the other where it is now.
bool ContactQueue::MetOnTheWay(b2Fixture& a, b2Fixture& b) {
    const auto travel = [](b2Fixture& fixture) {
        const Rigidbody* body = ColliderOf(fixture).m_owner;
        // A static collider counts as -1, below even a body that stood still at 0. Box2D pairs
        // nothing without a dynamic body, so the mover has an owner.
        return body ? Length(ToVec2(fixture.GetBody()->GetPosition()) - body->m_stepStart.position) : -1;
    };
    b2Fixture& mover = travel(a) > travel(b) ? a : b;
    const Convex obstacle(&mover == &a ? b : a);
    const Convex shape(mover);
    const Rigidbody& body = *ColliderOf(mover).m_owner;
    const Vec2 end = ToVec2(mover.GetBody()->GetPosition());

    Vec2 from = body.m_stepStart.position;
    const auto meetsUpTo = [&](Vec2 to) {
        const Vec2 start = std::exchange(from, to);
        // The shape stands at the end of the way, so it is first moved back to the start of this
        // leg. With start 0, a bend at 4 and end 1, the legs are shifted by -1 and 3, and swept by
        // 4 and -3.
        return shape.Moved(start - end).Swept(to - start).Overlaps(obstacle);
    };
    return std::any_of(body.m_bends.begin(), body.m_bends.end(), meetsUpTo) || meetsUpTo(end);
}

bool ContactQueue::BeginTouch(Collider& a, Collider& b) const {
    // The side with the greater stay keeps the record, so either order of a and b finds it.
    std::vector<Collider::Touch>& touches = (a.m_stay > b.m_stay ? a : b).m_touches;
    const uint64_t otherStay = std::min(a.m_stay, b.m_stay);
    // In step 7 a touch last seen in step 6 stays, while one from step 5 goes and would count as
    // new.
    std::erase_if(touches, [this](const Collider::Touch& touch) { return touch.lastStep + 1 < m_step; });
    for (Collider::Touch& touch : touches) {
        if (touch.otherStay != otherStay) continue;
        touch.lastStep = m_step;
        return false;
    }
    touches.push_back({otherStay, m_step});
    return true;
}

void ContactQueue::Deliver() {
    Deliver(m_triggers, &ContactEvents::m_eventTriggerEnter);
    Deliver(m_collisions, &ContactEvents::m_eventCollisionEnter);
}

// What a handler destroys is not freed before the frame ends, so the entries' pointers hold.
void ContactQueue::Deliver(std::vector<Entry>& entries, Kind kind) {
    for (const Entry& entry : entries) {
        // Each side is told the normal out of the other: a gets it reversed, b as stored.
        Tell(entry.a, entry.b, entry.point, -entry.normal, kind);
        Tell(entry.b, entry.a, entry.point, entry.normal, kind);
    }
    entries.clear();
}

void ContactQueue::Tell(const Side& own, const Side& other, Vec2 point, Vec2 normal, Kind kind) {
    const Contact contact{*own.collider, *other.collider, other.collider->GetNode(), point, normal};
    if (own.IsPresent()) (contact.own.*kind).Raise(contact);
    // Asked again, because a handler of the collider's own event may have taken it out of the
    // world.
    if (own.IsPresent() && contact.own.m_owner) (contact.own.m_owner->*kind).Raise(contact);
}
