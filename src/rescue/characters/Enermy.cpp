/*
 * Holds what the enemy kinds share: building from a template, entering a room, facing, spotting
 * victims and dying. SetData resets the figure and puts it in WAIT; from then on subclasses act
 * through ChangeState, and call CheckTarget to look for prey once StartEvent has allowed it.
 * Physics triggers can order DIE, and the end of an unlooped animation reaches the subclass
 * through OnAnimationComplete.
 */
#include "rescue/characters/Enermy.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "rescue/Touches.h"

REGISTER_COMPONENT(Enermy, m_rigidbody, m_collider, m_skeletonAnimation);

Enermy* Enermy::GetEnermy(ENERMY_TYPE type) {
    // The enumerator's name completes the template's name, so man gives Enermy_man. A value
    // without an enumerator gives null.
    const char* kind = boost::describe::enum_to_string(type, nullptr);
    return kind ? Instantiate<Enermy>(std::string("Enermy_") + kind) : nullptr;
}

void Enermy::OnActivate() {
    Listen(m_skeletonAnimation->m_eventComplete, [this](const std::string&) {
        if (!m_skeletonAnimation->IsLooping()) OnAnimationComplete(m_animState);
    });
    Listen(m_skeletonAnimation->m_eventCue, &Enermy::OnAnimationEvent);
    Listen(m_rigidbody->m_eventTriggerEnter, &Enermy::OnTrigger);
}

void Enermy::SetData(const TableEventMapCharacter& character, std::function<void(Enermy&)> actionRemove,
                     float mapSize) {
    m_actionRemove = std::move(actionRemove);
    m_type = character.t;
    m_enableChecking = false;
    // Without this reset, ChangeAnimation would take a figure last left in idle as already playing
    // it and skip Play.
    m_animState = ENERMY_ANIMATION::none;
    EnterRoom(character, mapSize);
    SetDirection();
    ChangeState(CHARACTER_STATE::WAIT);
}

// A figure that is drawn off its body's centre is mirrored with that offset.
void Enermy::SetDirection() {
    Face();
    Node& figure = m_skeletonAnimation->GetNode();
    const Vec2 offset = figure.LocalPosition();
    // copysign sets the sign and keeps the size, so repeated calls agree: 0.2 becomes -0.2 facing
    // right and 0.2 facing left.
    figure.SetLocalPosition(Vec2(std::copysign(offset.x, m_moveRight ? -1.f : 1.f), offset.y));
}

void Enermy::ChangeAnimation(ENERMY_ANIMATION anim, bool isLoop) {
    if (std::exchange(m_animState, anim) == anim) return;
    m_skeletonAnimation->Play(boost::describe::enum_to_string(anim, ""), isLoop);
}

bool Enermy::EnableTarget(const Node& node) const {
    if (Touches::IsSpy(node) || Touches::IsBeauty(node)) return true;
    const std::optional<ENERMY_TYPE> kind = Touches::EnermyKindOf(node);
    return Touches::IsCharacter(node) && kind && IsPredator(*kind);
}

void Enermy::CheckTarget() {
    if (m_enableChecking && IsGround() && LookFor([this](const Node& node) { return EnableTarget(node); }))
        ChangeState(CHARACTER_STATE::EXCLAMATION);
}

void Enermy::OnTrigger(const Contact& contact) {
    const Node& other = contact.otherNode;
    const std::optional<ENERMY_TYPE> attacker = Touches::IsAttack(other) ? Touches::EnermyKindOf(other) : std::nullopt;
    // IsPredator compares strictly, so a blow from the enemy's own kind kills it just as one from
    // a stronger kind does.
    const bool isBeaten = attacker && !IsPredator(*attacker);
    const bool isUnderTreasure = Touches::IsTreasure(other) && IsHitFromAbove(contact);
    if (isBeaten || isUnderTreasure || IsDeadlyToAll(contact)) ChangeState(CHARACTER_STATE::DIE);
}
