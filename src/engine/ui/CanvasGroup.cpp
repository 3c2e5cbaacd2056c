/*
 * Multiplies the clamped alpha into the tint already in the painter's context, on top of any fade
 * there.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(CanvasGroup, m_alpha, m_interactable, m_blocksTouch);

void CanvasGroup::Affect(Painter& painter) const {
    painter.context.tint.a *= Clamp01(m_alpha);
}
