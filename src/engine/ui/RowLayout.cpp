/*
 * Measures the active children, fits the node to them if asked, then walks along one axis and sets
 * only that coordinate of each child.
 */
#include "engine/ui/RowLayout.h"

#include "engine/scene/Fields.h"
#include "engine/text/Text.h"

REGISTER_COMPONENT(RowLayout, m_vertical, m_spacing, m_padding, m_align, m_fit);

void RowLayout::Arrange() {
    Node& node = GetNode();
    std::vector<Node*> children = node.Children();
    std::erase_if(children, [](const Node* child) { return !child->IsActiveSelf(); });

    // Starts one spacing short, as there are only gaps between children: three of 50 with spacing
    // 10 and padding 5 need 180.
    float length = 2 * m_padding - (children.empty() ? 0 : m_spacing);
    for (const Node* child : children) length += LengthOf(*child) + m_spacing;
    if (m_fit) m_vertical ? node.SetHeight(length) : node.SetWidth(length);

    const int axis = m_vertical ? 1 : 0;
    // Read after the fit, which changes the size that the alignment shares out.
    const Rect rect = node.LocalRect();
    float used = (rect.Size()[axis] - length) * m_align + m_padding;
    for (Node* child : children) {
        const float middle = used + LengthOf(*child) / 2;
        const float place = m_vertical ? rect.max.y - middle : rect.min.x + middle;
        Vec2 position = child->LocalPosition();
        // Subtracting the child's own centre makes the placing work for any pivot.
        position[axis] = place - child->LocalRect().Center()[axis];
        child->SetLocalPosition(position);
        used += LengthOf(*child) + m_spacing;
    }
}

float RowLayout::LengthOf(const Node& child) const {
    if (m_vertical) return child.Size().y;
    const Text* text = child.Get<Text>();
    return text ? text->ShownSize().x : child.Size().x;
}
