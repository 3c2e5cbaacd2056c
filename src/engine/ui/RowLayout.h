#pragma once

#include "engine/scene/Component.h"

/// Lines up its node's active children, left to right or top to bottom. Across the line they stay where they are.
/// In a row, a centred text takes only the width that it shows, so that an icon can sit right beside it.
class RowLayout : public Component {
    COMPONENT(RowLayout, Component)
public:
    /// It does so by itself before every frame is drawn.
    void Arrange();

private:
    void OnLayout() override { Arrange(); }
    float LengthOf(const Node& child) const;

    bool m_vertical = false;
    float m_spacing = 0;
    float m_padding = 0;
    /// Where the line lies within the node: 0 at its left or top, 1 at the other end.
    float m_align = 0.5f;
    /// Makes the node as long as the line.
    bool m_fit = false;
};
