/*
 * Runs a fixed enemy that alternates between WAIT and ATTACK. In WAIT each fixed step looks for a
 * victim; a sighting starts the fire animation, whose cue launches a bullet and whose end returns
 * to WAIT, so firing repeats while somebody is seen. Death plays its animation first, and the
 * sound and the remove action follow at its end.
 */
#include "rescue/characters/EnermyTurret.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "rescue/characters/Bullet.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(EnermyTurret, m_transRootBullet);

namespace {

constexpr float kFootHalfWidth = 0.1f;
constexpr Vec3 kRightMuzzle{0.35f, 0.54f, -1};

}  // namespace

void EnermyTurret::SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                           float mapSize) {
    Base::SetData(character, std::move(actionRemove), mapSize);
    m_collider->SetEnabled(true);
}

void EnermyTurret::ChangeState(CHARACTER_STATE state) {
    if (std::exchange(m_state, state) == state) return;
    switch (state) {
        case CHARACTER_STATE::WAIT: return ChangeAnimation(ENERMY_ANIMATION::idle, /*isLoop=*/true);
        // There is no startled pause here: the EXCLAMATION from CheckTarget turns into ATTACK
        // within the same call.
        case CHARACTER_STATE::EXCLAMATION: return ChangeState(CHARACTER_STATE::ATTACK);
        case CHARACTER_STATE::ATTACK:
            // It may have seen somebody behind it.
            SetDirection();
            return ChangeAnimation(ENERMY_ANIMATION::fire, /*isLoop=*/false);
        case CHARACTER_STATE::DIE: return ChangeAnimation(ENERMY_ANIMATION::die, /*isLoop=*/false);
        default: return;
    }
}

void EnermyTurret::OnFixedStep() {
    if (m_state == CHARACTER_STATE::WAIT) CheckTarget();
}

void EnermyTurret::SetDirection() {
    Base::SetDirection();
    // Only x is mirrored, so the muzzle is at 0.35 facing right and -0.35 facing left.
    // Base::SetData already reaches this override.
    m_transRootBullet->SetLocalPosition(kRightMuzzle * Vec3(m_moveRight ? 1 : -1, 1, 1));
}

bool EnermyTurret::IsGround() const {
    return HasGroundUnder(GetNode(), kFootHalfWidth);
}

void EnermyTurret::OnAnimationComplete(ENERMY_ANIMATION anim) {
    if (anim == ENERMY_ANIMATION::fire) ChangeState(CHARACTER_STATE::WAIT);
    if (anim != ENERMY_ANIMATION::die) return;
    PlayEffectSound(SOUND_EFFECT_TYPE::die_turret_robot);
    Call(m_actionRemove, *this);
}

void EnermyTurret::OnAnimationEvent(const std::string& name) {
    // The bullet is built beside the turret, not under it, so its place has to be given in world
    // space below.
    Bullet* bullet = name == "fire" ? Instantiate<Bullet>(GetNode().Parent()) : nullptr;
    if (!bullet) return;
    bullet->GetNode().SetWorldPosition(m_transRootBullet->WorldPosition());
    bullet->Shot(m_moveRight);
}
