#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CircleCollider;
class Rigidbody;
class Sprite;
class SpriteRenderer;
struct Contact;

/// One ball. It flies at a constant speed, and tells its manager when it meets the floor line or a saw.
class GameBallItem : public Component {
    COMPONENT(GameBallItem, Component)
public:
    /// `x` is where it touched the floor line, in the world.
    using EndCallback = std::function<void(GameBallItem& ball, float x)>;
    using SawCallback = std::function<void(GameBallItem& ball)>;

    void Init(EndCallback onCollisionEnd, SawCallback onCollisionSawtooth);

    /// Launches it from where it stands, ending any slide.
    void ShotBall(Vec2 direction, float speed);
    void ChangeSpeed(float speed);
    void SetReflectBrick(Vec2 normal) { Fly(Reflected(m_direction, normal)); }
    void StopBall() { SetActivePhysics(false); }
    /// Either way it forgets the gates that it has used.
    void SetActivePhysics(bool isActive);

    /// Lets `move` carry it home, in place of any slide under way, and then hides it. It must be shown.
    void Slide(Routine move, Action onArrive);
    bool IsSliding() const { return m_coroutineSlide.IsRunning(); }

    void SetBallSptite();
    void SetActiveArriveEffect(bool isActive);

private:
    void OnCreate() override;
#if CAROM_DEVELOPER
    void OnFrame() override;
#endif

    void OnCollision(const Contact& contact);
    void OnTrigger(const Contact& contact);
    void CheckMultiCollisiion(Node& other);
    void Fly(Vec2 direction);
    Routine SlideAndHide(Routine move, Action onArrive);

    Rigidbody* m_rigidbody2D = nullptr;
    CircleCollider* m_circleCollider2D = nullptr;
    Node* m_objArriveEffect = nullptr;
    SpriteRenderer* m_spriteRendererBall = nullptr;
    SpriteRenderer* m_spriteRendererBallEffect = nullptr;
    const Sprite* m_spriteSkillBall = nullptr;

    float m_speed = 0;
    /// For developers: set it to apply the velocity again.
    bool tt = false;
    Vec2 m_direction{0};
    /// The direction before this frame's contacts.
    Vec2 m_prev{0};
    /// The first two things that it has hit in the frame `m_collisionFrame`, and how many it has hit.
    std::array<Ref<Node>, 2> m_arrayTransCollision;
    size_t m_isCollisionCount = 0;
    uint64_t m_collisionFrame = 0;
    RoutineHandle m_coroutineSlide;
    EndCallback m_onCollisionEnd;
    SawCallback m_onCollisionSawtooth;
};
