/*
 * Sends a shot level to the right or left at a fixed speed of 4, whatever the room's scale, and
 * destroys it on its first trigger contact.
 */
#include "rescue/characters/Bullet.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"

REGISTER_COMPONENT(Bullet, m_rigidbody);

void Bullet::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, [this](const Contact&) { Destroy(this); });
}

void Bullet::Shot(bool isRight) {
    constexpr float kSpeed = 4;
    const Vec2 direction(isRight ? 1 : -1, 0);
    GetNode().SetAngle(AngleOf(direction));
    m_rigidbody->SetVelocity(direction * kSpeed);
}
