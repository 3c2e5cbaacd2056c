/*
 * Tints a thing and shows its badge for a group number, and turns the badge back against the
 * thing's own angle.
 */
#include "rescue/looks/GroupMark.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(GroupMark, m_colors, m_marks, m_arrayTinted, m_objBadge, m_spriteMark);

void GroupMark::SetGroup(int group) {
    // Group 1 maps to index 0; group 0 wraps round to the largest size_t and fails the range
    // check.
    const size_t index = group - 1;
    if (index >= m_colors.size() || index >= m_marks.size()) return;
    for (SpriteRenderer* part : m_arrayTinted) part->SetColor(m_colors[index]);
    m_spriteMark->SetSprite(m_marks[index]);
    m_objBadge->SetActive(true);
}

// However the thing is turned, its mark stands as the brick's does.
void GroupMark::OnLayout() {
    m_objBadge->SetAngle(-GetNode().Angle());
}
