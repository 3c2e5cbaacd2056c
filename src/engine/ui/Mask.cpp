#include "engine/ui/Mask.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Mask);

void Mask::Affect(Painter& painter) const {
    painter.context.clip = painter.context.clip.Intersection(painter.context.view.Bounds(GetNode().WorldRect()));
}

bool Mask::AdmitsTouch(Vec2 worldPoint) const {
    return GetNode().WorldRect().Contains(worldPoint);
}
