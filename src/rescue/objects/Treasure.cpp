/*
 * Runs a chest that may start out hanging from a rope and reacts to what enters its trigger.
 * SetData ties it up and resets its look, and cutting the rope turns its colliders on. From then
 * on a harmful contact greys it and reports the failure, while the spy's touch opens it.
 */
#include "rescue/objects/Treasure.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"

REGISTER_COMPONENT(Treasure, m_rigidbody, m_arrayCollider, m_spriteRenderer, m_spriteClose, m_spriteOpen, m_objLight);

void Treasure::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, &Treasure::OnTrigger);
}

void Treasure::SetData(Rope* rope, float distance, Action actionFailed) {
    m_actionFailed = std::move(actionFailed);
    SetHinge(rope, distance);
    // Off while it hangs; CutRope turns them on again. Without a rope nobody would cut it loose,
    // so they start on.
    EnableColliders(!rope);
    // Colour, sprite and light are all set back here, so a chest that was spoiled or opened before
    // starts out white and closed.
    SetActive(true);
    SetOpen(false);
}

void Treasure::SetActive(bool isActive) {
    constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1};
    m_spriteRenderer->SetColor(isActive ? Color::White() : kGrey);
}

void Treasure::OnTrigger(const Contact& contact) {
    const Node& other = contact.otherNode;
    // An attack counts only if it comes from a turret; one from another kind of enemy leaves the
    // chest as it is.
    const bool isShot = Touches::IsAttack(other) && Touches::EnermyKindOf(other) == ENERMY_TYPE::turret;
    if (isShot || Touches::IsLava(other) || Touches::IsBlast(other)) {
        SetActive(false);
        Call(m_actionFailed);
    } else if (Touches::IsSpy(other)) {
        SetOpen(true);
    }
}

void Treasure::EnableColliders(bool isEnabled) {
    for (BoxCollider* collider : m_arrayCollider) collider->SetEnabled(isEnabled);
}

void Treasure::SetOpen(bool isOpen) {
    m_spriteRenderer->SetSprite(isOpen ? m_spriteOpen : m_spriteClose);
    m_objLight->SetActive(isOpen);
}
