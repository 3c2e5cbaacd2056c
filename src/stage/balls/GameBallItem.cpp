/*
 * Carries one ball from shot to rest. The physics body moves it between contacts, while the
 * direction and speed are kept here and written to the body by Fly. A contact picks the next
 * direction; the floor line or a saw then switches the physics off and hands the ball to the
 * callbacks given to Init. The owner may later send it home with Slide, which moves the node
 * without physics.
 */
#include "stage/balls/GameBallItem.h"

#include "data/controllers/IngameController.h"
#include "data/controllers/ShopController.h"
#include "engine/core/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "stage/balls/BallLook.h"
#include "stage/balls/Rebound.h"

REGISTER_COMPONENT(GameBallItem, m_rigidbody2D, m_circleCollider2D, m_objArriveEffect, m_spriteRendererBall,
                   m_spriteRendererBallEffect, m_spriteSkillBall, tt);

namespace {

using namespace std::string_view_literals;

constexpr Vec2 kUp{0, 1};
// From the middle of the all-round cannon to its muzzle.
constexpr float kMuzzleDistance = 0.2f;

}  // namespace

void GameBallItem::OnCreate() {
    ListenAlways(m_rigidbody2D->m_eventCollisionEnter, &GameBallItem::OnCollision);
    ListenAlways(m_rigidbody2D->m_eventTriggerEnter, &GameBallItem::OnTrigger);
    ListenAlways(Controller::Shop::m_eventChangeBall, &GameBallItem::SetBallSptite);
    ListenAlways(Controller::Ingame::m_eventChangeSplash, &GameBallItem::SetBallSptite);
}

#if CAROM_DEVELOPER
void GameBallItem::OnFrame() {
    if (std::exchange(tt, false)) Fly(m_direction);
}
#endif

void GameBallItem::Init(EndCallback onCollisionEnd, SawCallback onCollisionSawtooth) {
    m_onCollisionEnd = std::move(onCollisionEnd);
    m_onCollisionSawtooth = std::move(onCollisionSawtooth);
    SetBallSptite();
}

void GameBallItem::ShotBall(Vec2 direction, float speed) {
    // A slide left running would go on moving the ball and then hide it in flight.
    m_coroutineSlide.Stop();
    m_speed = speed;
    // OnCollision refreshes these two only at the first contact of a frame. A ball shot again in
    // the frame of its last contact would otherwise start with old values.
    m_prev = direction;
    m_isCollisionCount = 0;
    SetActiveArriveEffect(false);
    SetActivePhysics(true);
    Fly(direction);
}

void GameBallItem::ChangeSpeed(float speed) {
    m_speed = speed;
    Fly(m_direction);
}

// The direction is normalised only for the velocity, so its length never changes the speed, and
// ChangeSpeed can reuse it as it was given.
void GameBallItem::Fly(Vec2 direction) {
    m_direction = direction;
    m_rigidbody2D->SetVelocity(Normalized(direction) * m_speed);
}

void GameBallItem::SetActivePhysics(bool isActive) {
    m_rigidbody2D->SetSimulated(isActive);
    m_circleCollider2D->SetEnabled(isActive);
    GetNode().SetTag("Untagged");
}

void GameBallItem::Slide(Routine move, Action onArrive) {
    Restart(m_coroutineSlide, SlideAndHide(std::move(move), std::move(onArrive)));
}

// Only a slide that runs to its end hides the ball and calls `onArrive`; one that is stopped or
// replaced does neither.
Routine GameBallItem::SlideAndHide(Routine move, Action onArrive) {
    co_await move;
    SetActive(false);
    Call(onArrive);
}

void GameBallItem::SetBallSptite() {
    const BallLook look = BallLook::Current(m_spriteSkillBall);
    m_circleCollider2D->SetRadius(look.radius);
    look.Dress(*m_spriteRendererBall);
    look.Dress(*m_spriteRendererBallEffect);
}

void GameBallItem::SetActiveArriveEffect(bool isActive) {
    m_objArriveEffect->SetActive(isActive);
}

void GameBallItem::OnCollision(const Contact& contact) {
    // A frame's contacts are forgotten by the first of a later one, so a ball in free flight costs nothing.
    if (std::exchange(m_collisionFrame, Time::FrameCount()) != Time::FrameCount()) {
        m_isCollisionCount = 0;
        m_prev = m_direction;
    }

    Node& other = contact.otherNode;
    if (other.GetLayer().Name() == "teleball"sv) {
        // A deflector that gives no direction leaves the ball on its course. It is not counted for
        // the seam check either.
        Fly(Rebound::OffDeflector(other.Tag()).value_or(m_direction));
    } else {
        Fly(Rebound::GetBallDirection(m_rigidbody2D->Velocity(), m_prev));
        CheckMultiCollisiion(other);
    }

    if (other.Tag() == "end"sv) {
        // The physics stops before the callback, which may start a slide that moves the node
        // itself.
        StopBall();
        Call(m_onCollisionEnd, *this, contact.point.x);
    } else if (other.Tag() == "sawtooth"sv) {
        StopBall();
        Call(m_onCollisionSawtooth, *this);
    }
}

void GameBallItem::CheckMultiCollisiion(Node& other) {
    if (m_isCollisionCount < m_arrayTransCollision.size()) m_arrayTransCollision[m_isCollisionCount] = &other;
    // The count runs on past two, so the seam is checked once a frame, at the second contact; a
    // third makes it 3 and returns here.
    if (++m_isCollisionCount != m_arrayTransCollision.size()) return;

    const auto& [first, second] = m_arrayTransCollision;
    if (!first || !second) return;
    // OnCollision has already bounced the ball off the second node alone. A seam's answer replaces
    // that bounce, and without one it stands.
    if (const auto direction = Rebound::OffSeam(first->WorldPosition(), second->WorldPosition(), m_prev)) {
        Fly(*direction);
    }
}

void GameBallItem::OnTrigger(const Contact& contact) {
    const Node& buff = contact.otherNode;
    if (buff.Tag() == "RANDOM_360"sv) {
        Fly(Rotated(kUp, Data::Ingame::random360));
        // Fly has just set the direction to a unit vector, so the muzzle lies exactly 0.2 away: a
        // cannon at (1, 2) shooting straight up puts the ball at (1, 2.2).
        GetNode().SetWorldPosition(Vec2(buff.WorldPosition()) + m_direction * kMuzzleDistance);
    } else if (buff.Tag() == "RANDOM_90"sv) {
        Fly(Rotated(kUp, Data::Ingame::random90));
    }
}
