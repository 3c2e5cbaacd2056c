/*
 * Switches a drop between lava and stone, keeping the flag, the visible node and the tags of its
 * parts in step. A trigger contact with water or stone cools it, and because a cooled drop renews
 * its contacts, the cooling can pass on to its neighbours.
 */
#include "rescue/objects/Lava.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(Lava, m_rigidbody, m_objLava, m_objStone, m_arrayAllObject);

void Lava::OnActivate() {
    Listen(m_rigidbody->m_eventTriggerEnter, &Lava::OnTrigger);
}

void Lava::SetLava(bool isLava) {
    m_isLava = isLava;
    m_objLava->SetActive(isLava);
    m_objStone->SetActive(!isLava);
    for (Node* part : m_arrayAllObject) part->SetTag(isLava ? "lava" : "stone");
    if (isLava) return;

    // Its contacts start afresh, so the lava that it already touches hears of the stone.
    SetActive(false);
    SetActive(true);
}

void Lava::OnTrigger(const Contact& contact) {
    const bool isCooled = Touches::IsWater(contact.otherNode) || Touches::IsStone(contact.otherNode);
    // A drop that is already stone stops here, so the sound and the switch come once for each time
    // it is lava.
    if (!m_isLava || !isCooled) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::lavaPlusWater);
    SetLava(false);
}
