#pragma once

#include "engine/render/Visual.h"

/// Cuts off, for drawing and for touches, whatever of its subtree lies outside its node's rectangle.
class Mask : public Visual {
    COMPONENT(Mask, Visual)
public:
    /// Keeps what is painted from here on within that node's rectangle.
    static void ClipTo(const Node& node, Painter& painter);

    void Affect(Painter& painter) const override;
    bool AdmitsTouch(Vec2 worldPoint) const override;
};
