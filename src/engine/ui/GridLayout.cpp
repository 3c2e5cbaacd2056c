/*
 * Sizes the node to its rows, then places the active children down from its top edge.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GridLayout, m_columns, m_cell, m_padding);

void GridLayout::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children = node.Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });

    const int count = static_cast<int>(children.size());
    const int columns = std::max(m_columns, 1);
    // Rounds up: 7 children in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    // Must come before LocalRect is read, as the top depends on the height.
    node.SetHeight(rows * m_cell.y + 2 * m_padding);

    const Vec2 top = node.LocalRect().At({0.5f, 1}) - Vec2(0, m_padding);
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Each row is centred by its own count: 2 cells sit at -0.5 and 0.5.
        const Vec2 cell(i % columns - (inRow - 1) / 2.f, -(row + 0.5f));
        children[i]->SetLocalPosition(top + cell * m_cell);
    }
}
