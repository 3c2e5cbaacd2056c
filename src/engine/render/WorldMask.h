#pragma once

#include "engine/render/Drawable.h"

/// Cuts off, at its node's rectangle, all that is drawn after it and up to the next of these. One whose node has no
/// size lets everything through again.
class WorldMask : public Drawable {
    COMPONENT(WorldMask, Drawable)
    void Draw(Painter& painter) override;
};
