/*
 * Sorts nodes by comparing the names of their layer and tag with fixed text. Some tests need the
 * layer alone and others the tag as well. The comparison is exact, capitals included, so a renamed
 * layer or tag must be changed here too.
 */
#include "rescue/Touches.h"

#include <boost/describe/enum_from_string.hpp>

#include "engine/scene/Node.h"

namespace {

bool IsOn(const Node& node, std::string_view layer) {
    return node.GetLayer().Name() == layer;
}

bool Is(const Node& node, std::string_view layer, std::string_view tag) {
    return IsOn(node, layer) && node.Tag() == tag;
}

}  // namespace

namespace Touches {

LayerMask SightLayers() {
    return LayerMask::Of({"character", "object", "wall"});
}

bool IsCharacter(const Node& node) {
    return IsOn(node, "character");
}

bool IsSpy(const Node& node) {
    return Is(node, "character", "spy");
}

bool IsBeauty(const Node& node) {
    return Is(node, "character", "beauty");
}

bool IsTreasure(const Node& node) {
    return Is(node, "object", "treasure");
}

bool IsBigBall(const Node& node) {
    return Is(node, "object", "bigball");
}

bool IsFrame(const Node& node) {
    return IsOn(node, "wall");
}

// Here "wall" is a tag on the object layer, whereas IsFrame looks for a layer of that name.
bool IsObjectWall(const Node& node) {
    return Is(node, "object", "wall");
}

bool IsAttack(const Node& node) {
    return IsOn(node, "attack");
}

bool IsBlast(const Node& node) {
    return IsOn(node, "dynamite");
}

bool IsWater(const Node& node) {
    return IsOn(node, "Water");
}

bool IsLava(const Node& node) {
    return Is(node, "lava", "lava");
}

// Stone shares the lava layer, so only the tag tells the two apart.
bool IsStone(const Node& node) {
    return Is(node, "lava", "stone");
}

// The tag must equal an enumerator's name: "zombie" gives that kind, "spy" gives nothing. The
// layer is not looked at, so a blow tagged with its owner's kind answers too.
std::optional<ENERMY_TYPE> EnermyKindOf(const Node& node) {
    ENERMY_TYPE kind{};
    return boost::describe::enum_from_string(node.Tag().c_str(), kind) ? std::optional(kind) : std::nullopt;
}

}  // namespace Touches
