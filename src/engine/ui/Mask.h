#pragma once

#include "engine/render/Visual.h"

/// Cuts off, for drawing and for touches, whatever of its subtree lies outside its node's rectangle.
class Mask : public Visual {
    COMPONENT(Mask, Visual)
public:
    void Affect(Painter& painter) const override;
    bool AdmitsTouch(Vec2 worldPoint) const override;
};
