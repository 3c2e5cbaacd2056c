/*
 * Draws the aim guide from a list of points: an arrow on the first leg, a big marker at each bend
 * and evenly spaced dots along the legs. SetPosition rebuilds the whole picture: HideAll returns
 * the shown pieces to their pools, and Show takes them out again, making a new one only when its
 * pool has no spare.
 */
#include "stage/balls/GuideLineDontMove.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"

REGISTER_COMPONENT(GuideLineDontMove, m_objAim, m_objBigAim, m_objArrow, m_gap);

namespace {

constexpr float kArrowLead = 0.05f;
constexpr float kMarkerScale = 2;
constexpr float kDotZ = 700;
constexpr float kMarkerZ = 699;

}  // namespace

void GuideLineDontMove::OnCreate() {
    m_transHide = &Node::Create("Hide", &GetNode());
    // Spare pieces are hidden by this inactive parent, so their own active state is never touched.
    m_transHide->SetActive(false);
    m_transShow = &Node::Create("Show", &GetNode());
}

void GuideLineDontMove::SetPosition(const GuidePoints& arrayPos) {
    HideAll(m_poolAim);
    HideAll(m_poolBigAim);
    m_objArrow->SetActive(arrayPos[1].isEnable);

    // Leg i joins points i and i + 1, and the first disabled point ends the guide.
    for (size_t i = 0; i + 1 < arrayPos.size() && arrayPos[i + 1].isEnable; ++i) {
        const Vec2 from = arrayPos[i].pos;
        const Vec2 leg = Vec2(arrayPos[i + 1].pos) - from;
        const Vec2 direction = Normalized(leg);
        if (i == 0) {
            m_objArrow->SetWorldPosition(Vec3(from + direction * kArrowLead, kDotZ));
            m_objArrow->SetAngle(AngleOf(direction) - 90);
        } else {
            Show(m_poolBigAim, m_objBigAim, Vec3(from, kMarkerZ), kMarkerScale);
        }
        // Each leg starts its spacing afresh and gets no dot at its ends: a gap of 0.5 on a leg of
        // 1.5 gives dots at 0.5 and 1. The gap must be above zero for the loop to end.
        for (float along = m_gap; along < Length(leg); along += m_gap) {
            Show(m_poolAim, m_objAim, Vec3(from + direction * along, kDotZ), 1);
        }
    }
}

void GuideLineDontMove::Show(Pool& pool, const std::string& piece, Vec3 worldPoint, float scale) {
    if (pool.spare.empty()) {
        Node* made = Instantiate(piece, m_transHide);
        if (!made) return;
        pool.spare.push_back(made);
    }
    Node& node = *pool.shown.emplace_back(pool.spare.back());
    pool.spare.pop_back();
    node.SetParent(m_transShow);
    node.SetScale(scale);
    node.SetWorldPosition(worldPoint);
}

void GuideLineDontMove::HideAll(Pool& pool) {
    for (Node* node : pool.shown) {
        node->SetParent(m_transHide);
        pool.spare.push_back(node);
    }
    pool.shown.clear();
}
