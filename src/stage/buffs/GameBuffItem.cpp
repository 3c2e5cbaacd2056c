/*
 * Shows a buff on the board and reacts when something touches its trigger. SetData stores the
 * record and the callback, SetBuff switches on the parts that the type needs, and LoadLaserEffect
 * adds a beam for laser types. On a touch the callback runs first; the beam, the tornado pulse and
 * the gate follow only if the view still holds the same record. The gates a ball has used are kept
 * in the ball's own tag, so separate gate views can share that knowledge.
 */
#include "stage/buffs/GameBuffItem.h"

#include "data/board/BuffBalls.h"
#include "data/board/Gates.h"
#include "data/views/IngameData.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/effects/EffectLaser.h"
#include "util/Tween.h"

REGISTER_COMPONENT(GameBuffItem, m_tonadoDefaultSpeed, m_boxCollider, m_spriteRenerBuff, m_objAddBallRotation,
                   m_objSplash, m_transCannon, m_transAim90, m_transTornadoEffect, m_spriteRendererEffectTornado,
                   m_objLaser, m_objLaserVertical, m_objLaserHorizontal, m_objGate, m_spriteRendererGate);

namespace {

constexpr Vec3 kBeamPosition{0, 0, -10};
constexpr float kFadeSeconds = 0.3f;
constexpr Vec3 kPulseFrom{1.2f, 1.2f, 1};
constexpr Vec3 kPulseTo{2, 2, 1};
constexpr float kPulseSeconds = 0.1f;

constexpr std::pair<GameBuffItem::GATE_FLAG, std::string_view> kGateTags[] = {
    {GameBuffItem::g1, "g1/"}, {GameBuffItem::g2, "g2/"}, {GameBuffItem::g3, "g3/"}};

using enum BUFF_TYPE;

// This relies on the beam types lying together in the enum, from LASER_UPDOWN to LASER_X.
bool HasBeam(BUFF_TYPE type) {
    return type >= LASER_UPDOWN && type <= LASER_X;
}

/// A ball takes its new direction from a shooter by this tag.
std::string_view TagFor(BUFF_TYPE type) {
    if (type == RANDOM_90) return "RANDOM_90";
    return type == RANDOM_360 ? "RANDOM_360" : "Untagged";
}

}  // namespace

void GameBuffItem::OnCreate() {
    // The list is taken once, before any beam exists, so SetColor does not tint the beam.
    m_arrayAllSpriteRenderer = GetNode().GetAll<SpriteRenderer>();
    ListenAlways(m_boxCollider->m_eventTriggerEnter, &GameBuffItem::OnTrigger);
}

void GameBuffItem::OnDeactivate() {
    Destroy(std::exchange(m_effectLaser, nullptr));
    // Without an exit a gate moves no ball, so the exit has to be set again for the next use.
    m_transGateOut = nullptr;
    m_spriteRendererEffectTornado->SetActive(false);
    // ShowHideEffect fades the sprites to nothing, and a view that is used again must be visible.
    SetColor(Color::White());
}

void GameBuffItem::SetData(std::shared_ptr<GameBuffData> buffData, OnTouch actionCollisionBuff) {
    m_buffData = std::move(buffData);
    m_actionCollisionBuff = std::move(actionCollisionBuff);
    SetBuff();
    LoadLaserEffect();
}

void GameBuffItem::SetBuff() {
    const BUFF_TYPE type = m_buffData->type;
    m_spriteRenerBuff->SetSprite(SpriteManager::GetBuff(type));
    // The other types show no icon here and rely on their own nodes.
    m_spriteRenerBuff->SetActive(BallsOf(type) > 0 || type == RANDOM_90 || type == MOVING_BAR);
    m_objSplash->SetActive(type == SPLASH_ENERGY);
    m_objAddBallRotation->SetActive(BallsOf(type) > 0);
    m_transAim90->SetActive(type == RANDOM_90);
    m_transCannon->SetActive(type == RANDOM_360);
    m_transTornadoEffect->SetActive(type == LASER_CIRCLE);
    m_spriteRendererEffectTornado->SetActive(false);
    SetLaserStrokes();
    m_objGate->SetActive(IsGate(type));
    // The gate borrows the sprite just given to the icon, although the icon itself may be hidden.
    m_spriteRendererGate->SetSprite(m_spriteRenerBuff->GetSprite());
    GetNode().SetTag(TagFor(type));

    // The view may be given a new record while it is still following the angles. Stopping first
    // prevents two loops, and ends the loop for types that do not aim.
    m_coroutineAim.Stop();
    if (type == RANDOM_90 || type == RANDOM_360) m_coroutineAim = Start(FollowRandomAngles());
}

// LASER_X turns the strokes to 45 and 135 degrees, which makes a diagonal cross. The straight
// types leave them at 0 and 90.
void GameBuffItem::SetLaserStrokes() {
    const BUFF_TYPE type = m_buffData->type;
    const float slant = type == LASER_X ? 45 : 0;
    m_objLaser->SetActive(HasBeam(type));
    m_objLaserVertical->SetActive(type != LASER_LEFTRIGHT);
    m_objLaserVertical->SetAngle(slant);
    m_objLaserHorizontal->SetActive(type != LASER_UPDOWN);
    m_objLaserHorizontal->SetAngle(slant + 90);
}

void GameBuffItem::LoadLaserEffect() {
    // The old beam goes before the type is tested, so a change to a type without a beam leaves
    // none behind.
    Destroy(std::exchange(m_effectLaser, nullptr));
    if (!HasBeam(m_buffData->type)) return;
    m_effectLaser = Instantiate<EffectLaser>(&GetNode());
    if (!m_effectLaser) return;
    m_effectLaser->GetNode().SetLocalPosition(kBeamPosition);
    m_effectLaser->SetData(m_buffData->posiX, m_buffData->posiY, m_buffData->type);
}

void GameBuffItem::SetNextRound() {
    // The beam was given its cell when it was built, so it has to be told the record's current
    // cell.
    if (m_effectLaser) m_effectLaser->ChangePosition(m_buffData->posiX, m_buffData->posiY);
}

void GameBuffItem::ShowHideEffect(Action onComplete) {
    const auto tint = [this](Color color) { SetColor(color); };
    Restart(m_coroutineChangeColor, Util::Tween::TweenColor(Color::White(), Color::White().WithAlpha(0), kFadeSeconds,
                                                            tint, std::move(onComplete)));
}

void GameBuffItem::SetColor(const Color& color) {
    for (SpriteRenderer* sprite : m_arrayAllSpriteRenderer) sprite->SetColor(color);
}

Routine GameBuffItem::FollowRandomAngles() {
    for (;;) {
        // The angles are shared values, read again in each frame, so all shooters of a kind point
        // the same way. The loop has no end of its own.
        m_transCannon->SetAngle(Data::Ingame::random360);
        m_transAim90->SetAngle(Data::Ingame::random90);
        co_await NextFrame();
    }
}

Routine GameBuffItem::RotateTornado() {
    for (;;) {
        const float angle = m_transTornadoEffect->Angle() - Time::Delta() * m_tonadoDefaultSpeed;
        m_transTornadoEffect->SetAngle(angle < -360 ? angle + 360 : angle);
        co_await NextFrame();
    }
}

void GameBuffItem::OnTrigger(const Contact& contact) {
    if (!m_buffData) return;
    // The board may put this view back in its pool, and even take it out again, before it returns.
    const std::shared_ptr<GameBuffData> buff = m_buffData;
    // The callback is copied because SetData could replace the member while it is still running.
    if (const OnTouch report = m_actionCollisionBuff) report(*buff);
    // The local pointer keeps the old record alive, so a new record cannot turn up at the same
    // address and pass for it.
    if (!IsActive() || buff != m_buffData) return;

    if (m_effectLaser) m_effectLaser->ShowEffect();
    if (buff->type == LASER_CIRCLE) PulseTornado();
    // The flag is tested first because IsAlreadyTeleportBall also rewrites the ball's tag, which
    // must not happen at a buff that is no gate.
    if (GetCurrentFlag() != NONE && !IsAlreadyTeleportBall(contact.otherNode) && m_transGateOut) {
        contact.otherNode.SetWorldPosition(Vec2(m_transGateOut->WorldPosition()));
    }
}

void GameBuffItem::PulseTornado() {
    // Touches during a pulse do not start it again.
    if (m_coroutineTornado) return;
    Node* pulse = &m_spriteRendererEffectTornado->GetNode();
    pulse->SetActive(true);
    m_coroutineTornado =
        Start(Util::Tween::TweenScalePingPong(pulse, kPulseFrom, kPulseTo, kPulseSeconds, /*isLoop=*/false,
                                              EASING_TYPE::linear, [pulse] { pulse->SetActive(false); }));
}

// Tells whether the ball has used this gate, and marks it if not. A ball tagged "g2/" that enters
// gate 1 leaves with "g1/g2/" and the answer false; at its next touch of gate 1 the answer is true
// and the tag stays as it is.
bool GameBuffItem::IsAlreadyTeleportBall(Node& ball) const {
    std::string tag;
    for (const auto& [flag, part] : kGateTags) {
        const bool isUsed = ball.Tag().find(part) != std::string::npos;
        const bool isThisGate = flag == GetCurrentFlag();
        if (isUsed && isThisGate) return true;
        // The new tag is built from gate parts alone, so any other text in the old one is dropped.
        if (isUsed || isThisGate) tag += part;
    }
    ball.SetTag(tag);
    return false;
}

// Only the entrances have a flag, so a ball that lands on any other type is not sent on.
GameBuffItem::GATE_FLAG GameBuffItem::GetCurrentFlag() const {
    switch (m_buffData->type) {
        case GATE_01_ENTER: return g1;
        case GATE_02_ENTER: return g2;
        case GATE_03_ENTER: return g3;
        default: return NONE;
    }
}
