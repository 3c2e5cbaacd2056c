// The node's geometry. World transforms are worked out when asked for; below a stale node, all are stale.
#include "engine/scene/Node.h"

void Node::SetAnchoredPosition(Vec2 position) {
    if (position == Vec2(m_position)) return;
    m_position = Vec3(position, m_position.z);
    MarkWorldStale();
}

void Node::SetLocalPosition(Vec3 position) {
    // Only the offset from the anchors is stored: under a parent 100 wide with a centred pivot,
    // anchors at its right edge lie at x = 50, so a local x of 60 is kept as 10.
    m_position = position - Vec3(AnchorPoint(), 0);
    MarkWorldStale();
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(m_parent->ToLocal(position));
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(m_parent->WorldMatrix().Inverse().Point(position));
}

void Node::SetScale(Vec3 scale) {
    if (std::exchange(m_scale, scale) != scale) MarkWorldStale();
}

void Node::SetEulerAngles(Vec3 degrees) {
    if (std::exchange(m_eulerAngles, degrees) != degrees) MarkWorldStale();
}

Vec3 Node::ToWorld(Vec3 localPoint) const {
    return {WorldMatrix().Point(localPoint), World().z + localPoint.z};
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    return {WorldMatrix().Inverse().Point(worldPoint), worldPoint.z - World().z};
}

Vec2 Node::Size() const {
    // Anchors at 0.25 and 0.75 under a parent 200 wide add 100 to the node's own width. Anchors
    // that coincide end the climb without asking the parent.
    return m_anchorMin == m_anchorMax ? m_size : m_size + (m_anchorMax - m_anchorMin) * m_parent->Size();
}

void Node::SetSize(Vec2 size) {
    // The node's own matrix does not depend on its size, but children hang from its rectangle and
    // must be placed again.
    if (std::exchange(m_size, size) != size) MarkWorldStale();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    MarkWorldStale();
}

void Node::SetPivot(Vec2 pivot) {
    m_pivot = pivot;
    MarkWorldStale();
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-m_pivot * size, (1.f - m_pivot) * size};
}

void Node::SetOrder(int order) {
    m_order = order;
    MarkWorldStale();
}

void Node::MarkAsCanvas() {
    m_isCanvas = true;
    MarkWorldStale();
}

Vec2 Node::AnchorPoint() const {
    if (!m_parent) return Vec2(0);
    // Between anchors that are apart, the pivot picks the point: anchors 0 and 1 with a pivot of
    // 0.25 give a quarter of the parent's width.
    return m_parent->LocalRect().At(m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void Node::RefreshWorld() const {
    m_isWorldStale = false;
    // The root keeps its default state, which ends the climb through the parents.
    if (!m_parent) return;

    Affine local = Affine::From(Vec2(m_position) + AnchorPoint(), m_eulerAngles.z, m_scale);
    if (m_eulerAngles.x != 0 || m_eulerAngles.y != 0) {
        // A turn about y shrinks the x parts of both axes and a turn about x their y parts: 60°
        // halves them, 180° flips them.
        const Vec2 foreshortening(std::cos(m_eulerAngles.y * kDegreesToRadians),
                                  std::cos(m_eulerAngles.x * kDegreesToRadians));
        local.xAxis *= foreshortening;
        local.yAxis *= foreshortening;
    }
    const WorldState& above = m_parent->World();
    m_world = {above.matrix * local, above.z + m_position.z, above.order + m_order, above.isOnCanvas || m_isCanvas};
}

void Node::MarkWorldStale() {
    // Reading a node refreshes all above it, so below a stale node there is nothing fresh to mark.
    // Watching components therefore hear of a move once, until the world state is read again.
    if (std::exchange(m_isWorldStale, true)) return;
    if (m_isWatched) {
        for (const auto& component : m_components) component->OnMoved();
    }
    for (const auto& child : m_children) child->MarkWorldStale();
}
