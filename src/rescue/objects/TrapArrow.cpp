/*
 * Watches a strip in one direction and fires a set of arrows along it when a character comes into
 * view. SetData aims the trap and starts a timer, and the fixed step does nothing until that timer
 * has armed it. The first shot sets a flag that ends the watch until SetData is called again.
 */
#include "rescue/objects/TrapArrow.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"
#include "rescue/Touches.h"
#include "rescue/objects/Arrow.h"
#include "shell/sound/SoundManager.h"

REGISTER_COMPONENT(TrapArrow, m_arrayArrows);

namespace {

constexpr float kArmingSeconds = 1;

// In world units.
constexpr Vec2 kSightBox{0.2f, 0.5f};
constexpr float kSightRange = 10;
constexpr float kArrowSpeed = 6;

}  // namespace

void TrapArrow::SetData(float angle) {
    m_direction = DirectionAt(angle);
    m_enableChecking = false;
    m_isShot = false;
    Start(Arm());
}

Routine TrapArrow::Arm() {
    co_await Seconds(kArmingSeconds);
    m_enableChecking = true;
}

void TrapArrow::OnFixedStep() {
    if (!m_enableChecking || m_isShot) return;
    const auto hit =
        Physics::BoxCast(GetNode().WorldPosition(), kSightBox, m_direction, kSightRange, Touches::SightLayers());
    // Just the one hit that the cast returns is examined, so something else in front of a
    // character holds the fire.
    if (hit && Touches::IsCharacter(hit->collider->GetNode())) Shoot();
}

void TrapArrow::Shoot() {
    // Set before the arrows leave, so the next fixed step returns early and cannot shoot twice.
    m_isShot = true;
    PlayEffectSound(SOUND_EFFECT_TYPE::arrow);
    for (Arrow* arrow : m_arrayArrows) arrow->Shoot(m_direction * kArrowSpeed);
}
