/*
 * Replaces the painter's clip with the node's rectangle as seen through the view, so an earlier
 * mask's clip is not combined with it.
 */
#include "engine/render/WorldMask.h"

#include "engine/platform/Screen.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(WorldMask);

void WorldMask::Draw(Painter& painter) {
    const Rect window = painter.context.view.Bounds(GetNode().WorldRect());
    painter.context.clip = GetNode().IsSizeless() ? Screen::Viewport() : Screen::Viewport().Intersection(window);
}
