#pragma once

#include <deque>
#include <vector>

#include "data/enums/BoardEnums.h"
#include "data/enums/ItemEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class BallDirectionLine;
class GameBallItem;
class GameEffectManager;
class Sprite;
class SpriteRenderer;
class Text;
struct GameBuffData;

/// Owns the player's balls: it launches a volley, gathers it in again, and tells the stage once that it has ended.
/// All points are in the world.
class GameBallManager : public Component {
    COMPONENT(GameBallManager, Component)
public:
    enum class BALL_BELONG { WAIT, SHOT, ARRIVE };

    /// The last ball of the volley has reached its place.
    bool m_isCollectComplete = false;

    // ---- The volley (GameBallManager.cpp)

    void Init(Action actionBallArrive);
    void SetFirst() { SetReady(); }
    /// Every ball waits at the launcher again.
    void SetReady();
    void ShotBall(Vec3 target);
    void SpeedUp();
    /// Calls the balls home and ends the volley, even one that has not been shot. Nothing once it has ended.
    void RetrieveBall();
    /// The same, with the end told `time` seconds later.
    void RetrieveBallWaitTime(float time);
    /// The undo: the balls go back to where they were shot from, and the volley does not end.
    void RestoreStage();
    void SetNextRound();

    float GetBallSpeed() const;
    Vec3 GetStartBallPosi() const { return m_startBallPosi; }
    const std::vector<GameBallItem*>& FlyingBalls() const { return m_listShotBalls; }
#if CAROM_DEVELOPER
    /// A sped-up volley in a random direction.
    void TestShot();
#endif

    // ---- The number of balls (GameBallManagerStock.cpp)

    /// Only ADD_BALL concerns the balls.
    void ApplyItem(ITEM_TYPE type);
    /// More balls for the rest of the stage. Sets READY once they have flown in, unless play has moved on.
    void AddBallWithAds();
    void SetAddBallWithAds(bool isAdded) {
        m_isAddBallWithAds = isAdded;
    }
    /// Drops the buff's icon, whose balls join the others on the floor.
    void AddBuffBall(GameBuffData& buff);

    // ---- The launcher and the aim (GameBallManagerLauncher.cpp)

    /// Always upwards: a point below the launcher aims like its mirror image.
    Vec2 GetDirection(Vec3 target) const;
    void SetActiveDirectionLine(bool isActive, bool showEffect);
    /// `isCurve` asks for the hint's straight line.
    void SetDirectLine(Vec3 target, bool isCurve);
    void SetGuideLineLength();
    void SetActiveGripParticle(bool isActive);

private:
    void OnActivate() override;
#if CAROM_DEVELOPER
    void OnFrame() override;
#endif

    void StartVolley(Vec2 direction);
    Routine ShotBall();
    void CallbackOnCollisionEnd(GameBallItem& ball, float x);
    void CallbackOnCollisionSawtooth(GameBallItem& ball);
    /// Takes the ball out of the flight, and tells whether it was the volley's last.
    bool Ground(GameBallItem& ball);
    void MoveArriveBall(GameBallItem& ball, bool isLast);
    void CollectBall();
    void EndVolley();

    int BallsOwned() const;
    GameBallItem* GetNewBall();
    void AddBall(BALL_BELONG belong);
    void AddBall(GameBallItem& ball, BALL_BELONG belong);
    void MoveWaitBall();
    void SetWaitBall();
    void GatherBuffIcons();
    void OnBuffIconArrived(BUFF_TYPE type);

    void ShowLauncher();
    void ShowArrivalPoint();
    void ShowArriveEffect();
    void ChangeBallCount();
    void SetBallCountPosition(Vec3 point);
    void SetBallSptite();

    GameEffectManager* m_effectManager = nullptr;
    Node* m_transRootMap = nullptr;
    /// The parent of the balls. It stands on the launch line.
    Node* m_transRootBall = nullptr;
    Text* m_textBallCount = nullptr;
    Node* m_transdummyStartBall = nullptr;
    Node* m_objEffectChangeOriginBall = nullptr;
    Node* m_transdummyArriveBall = nullptr;
    Node* m_objArriveLight = nullptr;
    SpriteRenderer* m_spriteRendererStartBall = nullptr;
    SpriteRenderer* m_spriteRendererArriveBall = nullptr;
    BallDirectionLine* m_ballLine = nullptr;
    const Sprite* m_spriteSkillBall = nullptr;
    Node* m_objSplashEffect = nullptr;
    Node* m_objGripParticle = nullptr;
    /// Units a second on a board of the standard width.
    float m_speed = 0;
    /// For developers: set it to shoot again in the same direction.
    bool m_shot = false;

    Vec2 m_direction{0, 1};
    bool m_isAddBallWithAds = false;
    /// A ball of this volley has landed, and the others gather where it did.
    bool m_isArriveBall = false;
    /// The stage has been told, and is not told again before the next SetReady.
    bool m_isVolleyOver = false;
    bool m_isSplashBall = false;
    bool m_isSpeedUp = false;
    /// The board's scale. Speeds are scaled too, so that a ball crosses as many cells a second on every board.
    float m_mapSize = 1;
    Vec3 m_startBallPosi{0};
    Vec3 m_arriveBallPosi{0};
    /// Where the volley left from, for the undo: a recall moves the launcher before the volley has ended.
    Vec3 m_shotBallPosi{0};

    RoutineHandle m_coroutineShot;
    RoutineHandle m_coroutineCollect;
    RoutineHandle m_coroutineVolleyEnd;
    RoutineHandle m_coroutineArriveEffect;
    RoutineHandle m_coroutineLookEffect;

    // Every ball is in exactly one of these.
    std::deque<GameBallItem*> m_queueWaitBalls;
    std::vector<GameBallItem*> m_listShotBalls;
    std::deque<GameBallItem*> m_queueArriveBalls;
    Action m_actionBallArrive;
};
