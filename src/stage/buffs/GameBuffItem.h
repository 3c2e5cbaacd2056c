#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

class BoxCollider;
struct Color;
struct Contact;
class EffectLaser;
struct GameBuffData;
class SpriteRenderer;

/// The view of a buff tile of any type. It reports the balls that pass through it, flashes its beam and sends balls
/// through its gate; the board applies the other rules. Views are pooled, so deactivation leaves it as new.
class GameBuffItem : public Component {
    COMPONENT(GameBuffItem, Component)
public:
    using OnTouch = std::function<void(GameBuffData&)>;

    /// The gates that a ball has used in this flight. It carries them in its tag, such as "g1/g3/".
    enum GATE_FLAG { NONE = 1, g1 = 2, g2 = 4, g3 = 8 };

    /// Call it while the view is active. It may be called again.
    void SetData(std::shared_ptr<GameBuffData> buffData, OnTouch actionCollisionBuff);
    const GameBuffData* GetData() const { return m_buffData.get(); }
    /// After the board has moved down a row.
    void SetNextRound();
    /// Fades out.
    void ShowHideEffect(Action onComplete);
    bool IsFading() const { return m_coroutineChangeColor.IsRunning(); }
    void SetOutTransform(Node* transOut) { m_transGateOut = transOut; }
    /// Turns the whole tornado slowly, without end.
    Routine RotateTornado();

    /// The exit that this entry gate leads to, if it is on the board.
    Ref<Node> m_transGateOut;

private:
    void OnCreate() override;
    void OnDeactivate() override;
    void OnTrigger(const Contact& contact);

    void SetBuff();
    void SetLaserStrokes();
    void LoadLaserEffect();
    void SetColor(const Color& color);
    Routine FollowRandomAngles();
    void PulseTornado();
    /// Whether the ball has been through this gate already. If not, it has now.
    bool IsAlreadyTeleportBall(Node& ball) const;
    GATE_FLAG GetCurrentFlag() const;

    /// In degrees a second.
    float m_tonadoDefaultSpeed = 100;
    BoxCollider* m_boxCollider = nullptr;
    SpriteRenderer* m_spriteRenerBuff = nullptr;
    Node* m_objAddBallRotation = nullptr;
    Node* m_objSplash = nullptr;
    Node* m_transCannon = nullptr;
    Node* m_transAim90 = nullptr;
    Node* m_transTornadoEffect = nullptr;
    SpriteRenderer* m_spriteRendererEffectTornado = nullptr;
    Node* m_objLaser = nullptr;
    Node* m_objLaserVertical = nullptr;
    Node* m_objLaserHorizontal = nullptr;
    Node* m_objGate = nullptr;
    SpriteRenderer* m_spriteRendererGate = nullptr;
    std::vector<SpriteRenderer*> m_arrayAllSpriteRenderer;

    Ref<EffectLaser> m_effectLaser;
    std::shared_ptr<GameBuffData> m_buffData;
    OnTouch m_actionCollisionBuff;
    RoutineHandle m_coroutineAim;
    RoutineHandle m_coroutineTornado;
    RoutineHandle m_coroutineChangeColor;
};
