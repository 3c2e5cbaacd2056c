#pragma once

#include <optional>

#include "engine/scene/Layers.h"
#include "rescue/TableEventMap.h"

class Node;

/// Tells what a character or an object has touched or seen, by the layer and the tag of the collider's node.
namespace Touches {

/// What stops a line of sight.
LayerMask SightLayers();

bool IsCharacter(const Node& node);
bool IsSpy(const Node& node);
bool IsBeauty(const Node& node);
bool IsTreasure(const Node& node);
/// Something heavy enough to crush whoever it lands on.
bool IsBigBall(const Node& node);

/// The floor, the sides or the ceiling of the room.
bool IsFrame(const Node& node);
/// A pin or a wall within the room.
bool IsObjectWall(const Node& node);

/// A blow, a bullet, an arrow, a beam or a cogwheel.
bool IsAttack(const Node& node);
bool IsBlast(const Node& node);
bool IsWater(const Node& node);
bool IsLava(const Node& node);
/// Lava that has cooled.
bool IsStone(const Node& node);

/// The kind of enemy that the node is, or that it strikes for.
std::optional<ENERMY_TYPE> EnermyKindOf(const Node& node);

}  // namespace Touches
