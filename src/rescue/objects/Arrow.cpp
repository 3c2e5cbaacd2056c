/*
 * Starts an arrow at rest, launches it on Shoot and switches it off when its body reports a
 * trigger contact.
 */
#include "rescue/objects/Arrow.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Arrow, m_rigidbody);

void Arrow::OnActivate() {
    m_rigidbody->SetVelocity(Vec2(0));
    Listen(m_rigidbody->m_eventTriggerEnter, [this](const Contact&) { SetActive(false); });
}

void Arrow::Shoot(Vec2 velocity) {
    m_rigidbody->SetSimulated(true);
    m_rigidbody->SetVelocity(velocity);
}
