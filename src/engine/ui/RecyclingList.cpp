/*
 * Turns the cell sizes into a running list of edges and searches it at each layout for the cells
 * in sight. Cells that leave are deactivated and kept as spares, which TakeCell hands out again
 * when the delegate builds a view. Until Reload has made the edges, nothing is shown.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/scene/Fields.h"

REGISTER_COMPONENT(RecyclingList, m_padding, m_lookAhead);

void RecyclingList::Reload() {
    for (const auto& [index, cell] : std::exchange(m_shown, {})) PutAway(cell);
    // One more edge than cells: padding 10 and sizes 50 and 70 give 10, 60 and 130, and a content
    // 140 long.
    m_edges = {m_padding};
    const int count = m_delegate.cellCount ? m_delegate.cellCount() : 0;
    for (int index = 0; index < count; ++index) m_edges.push_back(m_edges.back() + m_delegate.cellSize(index));

    Vec2 size = GetNode().Size();
    (IsHorizontal() ? size.x : size.y) = m_edges.back() + m_padding;
    Content().SetSize(size);
    ScrollTo(Offset());
    ShowCellsInSight();
}

void RecyclingList::JumpTo(int index, float viewShare) {
    if (m_edges.size() < 2) return;
    const int cell = std::clamp(index, 0, static_cast<int>(m_edges.size()) - 2);
    // A share of 0 puts the cell's start, less the padding, at the view's start; 0.5 puts its
    // middle at the view's middle.
    const float within = Lerp(m_edges[cell] - m_padding, m_edges[cell + 1] + m_padding, viewShare);
    ScrollTo(within - viewShare * LengthOf(GetNode().Size()));
    ShowCellsInSight();
}

void RecyclingList::ShowCellsInSight() {
    const auto edgesUpTo = [&](float offset) {
        return static_cast<int>(std::ranges::upper_bound(m_edges, offset) - m_edges.begin());
    };
    // Counts the edges at or before the offset. With edges 10, 60 and 130, offset 70 is past two,
    // so cell 1 is first.
    const int first = std::max(edgesUpTo(Offset()) - 1, 0);
    const float reach = Offset() + LengthOf(GetNode().Size()) + m_lookAhead;
    const int end = std::min(edgesUpTo(reach), static_cast<int>(m_edges.size()) - 1);

    // Leaving cells are put away before new ones are asked for, so they can be reused in the same
    // pass.
    std::erase_if(m_shown, [&](const auto& shown) {
        const bool hasLeft = shown.first < first || shown.first >= end;
        if (hasLeft) PutAway(shown.second);
        return hasLeft;
    });
    for (int index = first; index < end; ++index) {
        if (m_shown.contains(index)) continue;
        const Component* view = m_delegate.cellView(index);
        // A missing view is kept as null, so the delegate is not asked for it again while that
        // index stays in range.
        Node* cell = m_shown[index] = view ? &view->GetNode() : nullptr;
        if (!cell) continue;
        const float middle = (m_edges[index] + m_edges[index + 1]) / 2;
        cell->SetLocalPosition(IsHorizontal() ? Vec2(middle, 0) : Vec2(0, -middle));
    }
}

void RecyclingList::PutAway(Node* cell) {
    if (!cell) return;
    cell->SetActive(false);
    m_spares.push_back(cell);
}

Node* RecyclingList::TakeSpare() {
    // Null entries must go first, as the one taken is activated at once.
    std::erase(m_spares, nullptr);
    if (m_spares.empty()) return nullptr;
    Node* spare = m_spares.back();
    m_spares.pop_back();
    spare->SetActive(true);
    return spare;
}
