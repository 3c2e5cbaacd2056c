/*
 * Answers casts and overlap questions by measuring Convex shapes against the fixtures in the
 * world. Box2D first picks the fixtures whose boxes are near, and Convex then measures them
 * exactly. A ray is a circle cast with radius 0, so all casts share one path.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Convex.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

// Calls `visit` with each collider on `layers` that may reach into `bounds`.
template <class Visit>
void ForEachNear(const b2AABB& bounds, LayerMask layers, Visit visit) {
    struct Query : b2QueryCallback {
        Query(LayerMask mask, Visit& function) : layers(mask), visit(function) {}
        bool ReportFixture(b2Fixture* fixture) override {
            // Box2D reports fixtures, so a collider with several may be visited more than once;
            // both callers below bear that.
            if (fixture->GetFilterData().categoryBits & layers.bits) visit(ColliderOf(*fixture));
            return true;
        }
        LayerMask layers;
        Visit& visit;
    } query(layers, visit);

    PhysicsWorld& world = PhysicsWorld::Get();
    // Without this, a collider changed since the last step would be found in its old form or
    // place.
    world.RefreshColliders();
    world.Box2D().QueryAABB(&query, bounds);
}

std::optional<CastHit> Cast(const Convex& shape, Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    // Meet needs a unit direction. A direction of (3, 4) with distance 10 therefore goes 10 units,
    // not 50.
    direction = Normalized(direction);
    std::optional<CastHit> nearest;
    ForEachNear(shape.Swept(direction * distance).Bounds(), layers, [&](Collider& collider) {
        // Tests the whole collider, so that a cast starting in one fixture of a capsule does not
        // hit another of its fixtures.
        if (PhysicsWorld::Overlaps(collider, shape)) return;
        for (const b2Fixture* fixture : PhysicsWorld::FixturesOf(collider)) {
            // Once something is met at 3, later fixtures are searched only up to 3, so a new
            // meeting is never further off than the one it replaces.
            const float reach = nearest ? nearest->distance : distance;
            if (const auto meeting = shape.Meet(Convex(*fixture), direction, reach)) {
                const Vec2 centroid = origin + direction * meeting->distance;
                nearest = {&collider, centroid, meeting->point, meeting->normal, meeting->distance};
            }
        }
    });
    return nearest;
}

Collider* Overlap(const Convex& shape, LayerMask layers) {
    Collider* found = nullptr;
    ForEachNear(shape.Bounds(), layers, [&](Collider& collider) {
        // The query runs on after the first find, but later colliders are neither measured nor
        // kept.
        if (!found && PhysicsWorld::Overlaps(collider, shape)) found = &collider;
    });
    return found;
}

}  // namespace

namespace Physics {

std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    return CircleCast(origin, 0, direction, distance, layers);
}

std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    return Cast(Convex(origin, radius), origin, direction, distance, layers);
}

std::optional<CastHit> BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance, LayerMask layers) {
    return Cast(Convex(Rect{origin - size / 2.f, origin + size / 2.f}), origin, direction, distance, layers);
}

Collider* OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask layers) {
    return Overlap(Convex(Rect{corner, oppositeCorner}), layers);
}

Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlap(Convex(center, radius), layers);
}

int BodyCount() {
    return PhysicsWorld::Get().BodyCount();
}

}  // namespace Physics
