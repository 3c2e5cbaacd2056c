/*
 * Explodes on its group's signal or on a touch, both through ActivateObject: sound, blast, then
 * removal.
 */
#include "rescue/objects/Dynamite.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(Dynamite, m_rigidbody);
REGISTER_COMPONENT(DynamiteExplosion);

void Dynamite::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, [this](const Contact& contact) {
        if (!Touches::IsObjectWall(contact.otherNode)) ActivateObject();
    });
}

void Dynamite::SetData(RemoveAction actionRemove, Rope* rope, float distance) {
    m_actionRemove = std::move(actionRemove);
    SetHinge(rope, distance);
}

void Dynamite::ActivateObject() {
    // A touch and the group's signal can both arrive; once the dynamite is destroyed, a later one
    // must not repeat the blast.
    if (IsDestroyed()) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::Boom);
    Puff::ShowAt(DynamiteExplosion::kClassName, GetNode());
    Call(m_actionRemove, GetNode());
}
