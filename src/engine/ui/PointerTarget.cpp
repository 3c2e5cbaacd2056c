/*
 * A control can be used only while it is active and switched on, and no group from its node to the
 * root is switched off.
 */
#include "engine/ui/PointerTarget.h"

#include "engine/scene/Fields.h"
#include "engine/ui/CanvasGroup.h"

REGISTER_COMPONENT(PointerTarget, m_interactable);

bool PointerTarget::IsInteractable() const {
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (group && !group->IsInteractable()) return false;
    }
    return m_interactable && IsActive();
}
