/*
 * Converts a target into the space of the effect's parent, or of the root if it has none, dropping
 * the target's depth so that a flight stays on its own plane.
 */
#include "stage/effects/TravellingEffect.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(TravellingEffect);

Vec3 TravellingEffect::PlaceOf(const Node& target) const {
    const Node& space = GetNode().Parent() ? *GetNode().Parent() : Node::Root();
    return {Vec2(space.ToLocal(target.WorldPosition())), GetNode().LocalPosition().z};
}

std::function<void(Vec3)> TravellingEffect::Mover() const {
    return [&node = GetNode()](Vec3 position) { node.SetLocalPosition(position); };
}
