/*
 * Owns the Box2D world and takes it through each fixed step. Changed colliders wait in a list
 * until a step, a query or a count needs them up to date. The constructor sets the instance that
 * Get returns, so Get may be called only while the world exists.
 */
#include "engine/physics/PhysicsWorld.h"

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"

namespace {

PhysicsWorld* g_world = nullptr;

uint16_t BitOf(Layer layer) {
    // The bits are 16 wide, so the index must be 0 to 15; index 3 gives 8.
    return static_cast<uint16_t>(1 << layer.Index());
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    return *g_world;
}

PhysicsWorld::PhysicsWorld() {
    g_world = this;
    m_world.SetContactListener(&m_contacts);
    // A sleeper would not notice the pin under it sliding away, and few bodies ever rest.
    m_world.SetAllowSleeping(false);
    // Nothing applies forces, so there are none to clear.
    m_world.SetAutoClearForces(false);
    Resources::ReadJson("Physics", [this](const Json& json) { ReadSettings(json); });
}

PhysicsWorld::~PhysicsWorld() {
    g_world = nullptr;
}

void PhysicsWorld::ReadSettings(const Json& json) {
    Vec2 gravity(0);
    ReadValue(json.at("gravity"), gravity);
    m_world.SetGravity(ToBox2D(gravity));

    for (const auto& [name, others] : json.at("meets").items()) {
        const Layer layer(name);
        for (const std::string& otherName : others.get<std::vector<std::string>>()) {
            const Layer other(otherName);
            // Box2D lets two fixtures meet only if each one's mask has the other's category.
            // Setting both sides means that the file need name a pair just once.
            m_meets[layer.Index()].bits |= BitOf(other);
            m_meets[other.Index()].bits |= BitOf(layer);
        }
    }
}

void PhysicsWorld::Step() {
    RefreshColliders();
    for (Rigidbody* body : m_bodies) body->BeginStep();
    for (HingeJoint* hinge : m_hinges) hinge->TakeHold();

    m_world.Step(Time::kFixedStep, kVelocityIterations, kPositionIterations);

    for (Rigidbody* body : m_bodies) body->EndStep();
    m_contacts.CollectTriggers(m_world);
    // Comes last because handlers may add or remove bodies, which Box2D forbids during its step
    // and which would upset the loops above.
    m_contacts.Deliver();
}

void PhysicsWorld::ShowBodiesAt(float fraction) {
    for (Rigidbody* body : m_bodies) body->ShowAt(fraction);
}

b2Body* PhysicsWorld::Add(Rigidbody& body) {
    m_bodies.push_back(&body);
    return CreateStaticBody();  // until it applies its settings
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(m_bodies, &body);
    // Box2D destroys the fixtures and joints on the body along with it, so pointers to them are
    // dead from here on.
    m_world.DestroyBody(body.m_body);
}

b2Body* PhysicsWorld::CreateStaticBody() {
    const b2BodyDef definition;
    return m_world.CreateBody(&definition);
}

int PhysicsWorld::BodyCount() {
    // A collider still waiting may not have its static body yet, or may still have one it should
    // lose.
    RefreshColliders();
    return m_world.GetBodyCount() - 1;  // not the ground
}

void PhysicsWorld::RequestRefresh(Collider& collider) {
    m_changedColliders.emplace_back(&collider);
}

void PhysicsWorld::RefreshColliders() {
    for (Collider* collider : m_changedColliders) {
        if (collider) collider->Refresh();
    }
    m_changedColliders.clear();
}

std::span<b2Fixture* const> PhysicsWorld::FixturesOf(const Collider& collider) {
    return collider.m_fixtures;
}

bool PhysicsWorld::Overlaps(const Collider& collider, const Convex& shape) {
    // One overlapping fixture is enough, and a collider without fixtures overlaps nothing.
    return std::ranges::any_of(collider.m_fixtures,
                               [&](b2Fixture* fixture) { return shape.Overlaps(Convex(*fixture)); });
}

b2Filter PhysicsWorld::FilterOf(Layer layer) const {
    b2Filter filter;
    filter.categoryBits = BitOf(layer);
    // If layers 0 and 2 meet, layer 0 gets category 1 and a mask containing 4.
    filter.maskBits = m_meets[layer.Index()].bits;
    return filter;
}

void PlaceAtNode(b2Body& body, const Node& node) {
    // Puts the body there at once, with no sweep in between. Box2D takes radians, so a node at 90
    // degrees gives about 1.57.
    body.SetTransform(ToBox2D(node.WorldPosition()), node.WorldAngle() * kDegreesToRadians);
}
