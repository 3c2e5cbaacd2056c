#pragma once

#include <array>
#include <span>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactQueue.h"
#include "engine/scene/Layers.h"

class Convex;
class HingeJoint;
class Rigidbody;

/// The simulation behind the physics components. The Engine owns it; the game goes through those and Physics.h.
class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    static PhysicsWorld& Get();

    /// Reads the gravity, and which layers meet, from the resource "Physics".
    PhysicsWorld();
    ~PhysicsWorld();

    /// Takes over what the game has changed, simulates one fixed step, moves the nodes and delivers the contacts.
    void Step();
    /// Puts the bodies' nodes that far through the last step.
    void ShowBodiesAt(float fraction);

    b2Body* Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(HingeJoint& hinge) { m_hinges.push_back(&hinge); }
    void Remove(HingeJoint& hinge) { std::erase(m_hinges, &hinge); }
    b2Body* CreateStaticBody();
    int BodyCount();

    /// Changes to colliders wait for the next step or query, so a collider that nothing touches costs nothing.
    void RequestRefresh(Collider& collider);
    void RefreshColliders();
    static std::span<b2Fixture* const> FixturesOf(const Collider& collider);
    static bool Overlaps(const Collider& collider, const Convex& shape);

    b2Filter FilterOf(Layer layer) const;
    b2World& Box2D() { return m_world; }
    /// What a hinge is pinned to when it has no connected body.
    b2Body& Ground() { return *m_ground; }

private:
    void ReadSettings(const Json& json);

    ContactQueue m_contacts;
    b2World m_world{b2Vec2(0, 0)};
    b2Body* m_ground = CreateStaticBody();
    std::array<LayerMask, Layer::kMaxCount> m_meets;
    std::vector<Rigidbody*> m_bodies;
    std::vector<HingeJoint*> m_hinges;
    std::vector<Ref<Collider>> m_changedColliders;
};

inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

/// Gives the body the node's world position and angle. Scale and mirroring go into its fixtures.
void PlaceAtNode(b2Body& body, const Node& node);
