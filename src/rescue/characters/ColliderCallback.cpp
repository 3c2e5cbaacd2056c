/*
 * Passes each collision that the collider reports on to whichever callback is set at that moment.
 */
#include "rescue/characters/ColliderCallback.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(ColliderCallback, m_collider);

void ColliderCallback::OnActivate() {
    Listen(m_collider->m_eventCollisionEnter, [this](const Contact& contact) { Call(m_actionCallback, contact); });
}
