/*
 * Narrows the painter's clip to the node's world rectangle and never widens it, so nested masks
 * intersect. Touches are tested against that same rectangle.
 */
#include "engine/ui/Mask.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Mask);

void Mask::ClipTo(const Node& node, Painter& painter) {
    painter.context.clip = painter.context.clip.Intersection(painter.context.view.Bounds(node.WorldRect()));
}

void Mask::Affect(Painter& painter) const {
    ClipTo(GetNode(), painter);
}

bool Mask::AdmitsTouch(Vec2 worldPoint) const {
    return GetNode().WorldRect().Contains(worldPoint);
}
