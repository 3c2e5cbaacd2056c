#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

class Collider;

/// Where a cast first met a collider.
struct CastHit {
    Collider* collider = nullptr;
    /// The centre of the cast shape at that moment.
    Vec2 centroid{0};
    Vec2 point{0};
    /// Out of the collider.
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the physical world, in world units. They see triggers as well as solid colliders, and a cast passes
/// over any collider that it starts inside. A Rigidbody whose node was placed by hand is found there from the next
/// step.
namespace Physics {

std::optional<CastHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers = LayerMask::All());
std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers = LayerMask::All());
/// The box is unturned, and centred on `origin`.
std::optional<CastHit> BoxCast(Vec2 origin, Vec2 size, Vec2 direction, float distance,
                               LayerMask layers = LayerMask::All());

/// One of the colliders that reach into the rectangle between two opposite corners, or nothing.
Collider* OverlapArea(Vec2 corner, Vec2 oppositeCorner, LayerMask layers = LayerMask::All());
Collider* OverlapCircle(Vec2 center, float radius, LayerMask layers = LayerMask::All());

/// The simulated rigid bodies, and the active colliders that have none.
int BodyCount();

}  // namespace Physics
