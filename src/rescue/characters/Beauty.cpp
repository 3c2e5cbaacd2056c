/*
 * Runs the girl from her entry into the room to her death. SetData readies her body, sets her
 * waiting and hangs her if there is a rope. After that a deadly trigger contact moves her to DIE,
 * and the end of that animation stops her body and calls the removal handler given to SetData.
 * State and animation both ignore a repeat of their current value, so a second deadly contact does
 * not replay the sound.
 */
#include "rescue/characters/Beauty.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(Beauty, m_rigidbody, m_collider, m_skeletonAnimation);

Beauty* Beauty::GetBeauty() {
    return Instantiate<Beauty>();
}

void Beauty::OnActivate() {
    Listen(m_skeletonAnimation->m_eventComplete, &Beauty::OnAnimationComplete);
    Listen(m_rigidbody->m_eventTriggerEnter, &Beauty::OnTrigger);
}

void Beauty::SetData(const TableEventMapCharacter& beautyData, float mapSize, std::function<void(Beauty&)> actionRemove,
                     Rope* rope, float ropeDistance) {
    m_actionRemove = std::move(actionRemove);
    EnterRoom(beautyData, mapSize);
    Face();
    ChangeState(CHARACTER_STATE::WAIT);
    m_collider->SetEnabled(!rope);
    SetHinge(rope, ropeDistance, kRopeAnchor);
}

void Beauty::CutRope() {
    Base::CutRope();
    // SetData switched the collider off for a girl on a rope; without this she would stay
    // untouchable after the fall.
    m_collider->SetEnabled(true);
}

void Beauty::ChangeState(CHARACTER_STATE state) {
    if (std::exchange(m_state, state) == state) return;
    switch (state) {
        case CHARACTER_STATE::WAIT: return ChangeAnimation(SPY_ANIMATION::idle, /*isLoop=*/false);
        case CHARACTER_STATE::MOVE: return ChangeAnimation(SPY_ANIMATION::walk, /*isLoop=*/false);
        case CHARACTER_STATE::CLEAR: return ChangeAnimation(SPY_ANIMATION::happy, /*isLoop=*/true);
        case CHARACTER_STATE::DIE:
            PlayEffectSound(SOUND_EFFECT_TYPE::die_female);
            return ChangeAnimation(SPY_ANIMATION::die, /*isLoop=*/false);
        default: return;
    }
}

void Beauty::OnTrigger(const Contact& contact) {
    if (IsDeadlyToHeroes(contact)) ChangeState(CHARACTER_STATE::DIE);
}

void Beauty::OnAnimationComplete(const std::string& name) {
    // This must match the name that ChangeAnimation plays for SPY_ANIMATION::die, or she would
    // never be removed.
    if (name != "die") return;
    m_rigidbody->SetSimulated(false);
    Call(m_actionRemove, *this);
}

void Beauty::ChangeAnimation(SPY_ANIMATION anim, bool isLoop) {
    if (std::exchange(m_anim, anim) == anim) return;
    // Only happy has a name of its own; the others play under their enumerator's name, as walk
    // plays "walk".
    const char* name = anim == SPY_ANIMATION::happy ? "happy3" : boost::describe::enum_to_string(anim, "");
    m_skeletonAnimation->Play(name, isLoop);
}
