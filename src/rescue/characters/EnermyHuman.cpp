/*
 * Runs a walking enemy as a chain of states: WAIT looks for a victim, EXCLAMATION plays once, MOVE
 * walks, and touching a victim leads to ATTACK, after which it waits again. Animation ends drive
 * the steps from EXCLAMATION to MOVE and from ATTACK to WAIT, while the two collider callbacks
 * break off the walk. The blow itself comes from a cue inside the attack animation, and the remove
 * action runs when the death animation ends.
 */
#include "rescue/characters/EnermyHuman.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "rescue/characters/ColliderCallback.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(EnermyHuman, m_objAttack, m_colliderCharacter, m_colliderGround);

namespace {

constexpr float kFeetHalfWidth = 0.15f;
constexpr float kWalkSink = 0.1f;

}  // namespace

void EnermyHuman::OnFirstFrame() {
    m_colliderCharacter->SetCallback(Callback(&EnermyHuman::CheckAction));
    m_colliderGround->SetCallback(Callback(&EnermyHuman::CheckFeet));
}

void EnermyHuman::SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                          float mapSize) {
    Base::SetData(character, std::move(actionRemove), mapSize);
    HideStrike();
}

void EnermyHuman::ChangeState(CHARACTER_STATE state) {
    if (state == m_state || m_state == CHARACTER_STATE::DIE) return;
    m_state = state;
    switch (state) {
        case CHARACTER_STATE::WAIT: return ChangeAnimation(ENERMY_ANIMATION::idle, /*isLoop=*/true);
        case CHARACTER_STATE::MOVE: return ChangeAnimation(ENERMY_ANIMATION::walk, /*isLoop=*/true);
        case CHARACTER_STATE::ATTACK: return Attack();
        case CHARACTER_STATE::EXCLAMATION:
            SetDirection();
            return ChangeAnimation(ENERMY_ANIMATION::exclamation, /*isLoop=*/false);
        case CHARACTER_STATE::DIE: return Die();
        // This plays the die animation without Die's sound or its change to the body; the
        // animation's end still runs the remove action.
        case CHARACTER_STATE::CLEAR: return ChangeAnimation(ENERMY_ANIMATION::die, /*isLoop=*/false);
        default: return;
    }
}

void EnermyHuman::OnFixedStep() {
    if (m_state == CHARACTER_STATE::WAIT) {
        CheckTarget();
    } else if (m_state == CHARACTER_STATE::MOVE && IsGround()) {
        Walk(m_prevPosi, kWalkSink);
    }
}

bool EnermyHuman::IsGround() const {
    return HasGroundUnder(m_colliderGround->GetNode(), kFeetHalfWidth);
}

void EnermyHuman::CheckAction(const Contact& contact) {
    // Victims come first: for them CheckFeet has already left MOVE, so the next line stops the
    // walk only for other obstacles.
    CheckFeet(contact);
    if (m_state == CHARACTER_STATE::MOVE) ChangeState(CHARACTER_STATE::WAIT);
}

void EnermyHuman::CheckFeet(const Contact& contact) {
    if (!EnableTarget(contact.otherNode)) return;
    // Attack reads the target, so it is stored first. A victim touched during a running attack
    // also replaces it, though the state does not change.
    m_objTaget = &contact.otherNode;
    ChangeState(CHARACTER_STATE::ATTACK);
}

void EnermyHuman::Attack() {
    // At x 2 with the target at 5 it turns right; an equal x turns it left.
    if (m_objTaget) m_moveRight = GetNode().WorldPosition().x < m_objTaget->WorldPosition().x;
    PlayEffectSound(SOUND_EFFECT_TYPE::enemy_attack);
    SetDirection();
    ChangeAnimation(ENERMY_ANIMATION::attack, /*isLoop=*/false);
}

void EnermyHuman::Die() {
    if (m_type == ENERMY_TYPE::robot) PlayEffectSound(SOUND_EFFECT_TYPE::die_turret_robot);
    if (m_type == ENERMY_TYPE::man) PlayEffectSound(SOUND_EFFECT_TYPE::die_gang);
    m_rigidbody->SetSimulated(false);
    ChangeAnimation(ENERMY_ANIMATION::die, /*isLoop=*/false);
}

void EnermyHuman::OnAnimationComplete(ENERMY_ANIMATION anim) {
    if (anim == ENERMY_ANIMATION::exclamation) ChangeState(CHARACTER_STATE::MOVE);
    if (anim == ENERMY_ANIMATION::attack) ChangeState(CHARACTER_STATE::WAIT);
    if (anim == ENERMY_ANIMATION::die) Call(m_actionRemove, *this);
}

void EnermyHuman::OnAnimationEvent(const std::string& name) {
    if (name == "attack" && m_objTaget) Start(Strike());
}

Routine EnermyHuman::Strike() {
    m_objAttack->SetWorldPosition(m_objTaget->WorldPosition());
    m_objAttack->SetActive(true);
    // The strike object has to stay active through a physics step for triggers to notice it.
    co_await FixedStep();
    HideStrike();
}

void EnermyHuman::HideStrike() {
    m_objAttack->SetLocalPosition(Vec3(0));
    m_objAttack->SetActive(false);
}
