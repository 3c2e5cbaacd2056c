#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Places its node's active children in centred rows, from the top, and makes the node as tall as they need.
class GridLayout : public Component {
    COMPONENT(GridLayout, Component)
public:
    /// It does so by itself before every frame is drawn.
    void Arrange();

private:
    void OnLayout() override { Arrange(); }

    int m_columns = 1;
    /// From the middle of one child to the middle of the next.
    Vec2 m_cell{100};
    /// Above the first row and below the last.
    float m_padding = 0;
};
