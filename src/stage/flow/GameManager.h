#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class EffectShake;
class GameBallManager;
class GameBrickManager;
class GameEffectManager;
class GameEventMapManager;
class TouchManager;
struct BaseBrickData;
struct GameBuffData;
struct GameNormalBrickData;
struct ItemData;

/// Runs one level from its intro to its result. It does the step of each GAME_STATE as that is set, and passes what
/// the balls, the board and the player do on to whoever it concerns.
class GameManager : public Component {
    COMPONENT(GameManager, Component)
public:
    GameBallManager& Balls() const { return *m_ballManager; }
    GameBrickManager& Bricks() const { return *m_brickManager; }

    /// Uses a booster that is free or owned, and otherwise offers it for sale.
    void UseItem(const ItemData& itemData);
    /// Undoes the volley. The caller has taken the price. Nothing once the board has begun to move on.
    void RestoreStage();
    void RetrieveBall();
    void ShowAdsAddBall();
    void CloseTutorailPopup();

    /// The rescue map's outcome. It stands unless the stage has one already.
    void ClearEventMap() { EndEventMap(/*isSuccess=*/true); }
    void FailedEventMap() { EndEventMap(/*isSuccess=*/false); }

#if CAROM_DEVELOPER
    /// Plays by itself, at random.
    Routine TesTShot();
#endif

private:
    void OnActivate() override;
    void OnFrame() override {
        ChangeAim();
    }

    // ---- The states of a round (GameManager.cpp)

    void ChangeGameState();
    void Init();
    Routine FirstEffect();
    Routine CallForHelp();
    void First();
    void Ready();
    void CheckTutorialSplash();
    void Shot();
    Routine TimerSpeedUp();
    void StopTimerSpeedUp();
    void OnAllBallArrived();
    Routine NextRound();
    Routine WaitEffect();
    void Check();
    Routine ReadyAfterEffects();
    void ChangeAim();

    // ---- How a stage ends (GameManagerOutcome.cpp)

    void EndEventMap(bool isSuccess);
    void ShowEventResult(bool isSuccess);
    void StopPlay();
    Routine Clear();
    Routine ShowLevelReward();
    void CheckOpenBall();
    Routine Die();
    Routine Retry();
    void Release();

    // ---- What the player does (GameManagerInput.cpp)

    void OnPointDown(Vec3 point);
    void OnDrag(Vec3 point);
    void OnPointUp(Vec3 point);
    void HideAim();
    void ApplyItem(const ItemData& itemData, bool isFree);

    // ---- What the balls do (GameManagerHits.cpp)

    void OnExplosionBrick(BaseBrickData& brick, bool isForce);
    void CheckBigBomb(const BaseBrickData& brick);
    void CheckEvent(const BaseBrickData& brick);
    void CheckNormalEvent(const GameNormalBrickData& brick);
    void GiveGems(const BaseBrickData& brick);
    void OnCollisionBuff(GameBuffData& buff);
    void CollectBalls(GameBuffData& buff);
    void FireLaser(const GameBuffData& buff);

    Node* m_objSpeedUp = nullptr;
    Node* m_objRetrieveBallGuide = nullptr;
    Node* m_objAimGuide = nullptr;
    GameBallManager* m_ballManager = nullptr;
    GameBrickManager* m_brickManager = nullptr;
    GameEffectManager* m_effectManager = nullptr;
    GameEventMapManager* m_eventMapManager = nullptr;
    TouchManager* m_touchManager = nullptr;
    EffectShake* m_effectShake = nullptr;
    Node* m_objAlertDie = nullptr;

    RoutineHandle m_coroutineTimerSpeedUp;
    RoutineHandle m_coroutineTimerRetrieveBallGuide;
    /// From the end of a volley until the board begins to move on.
    RoutineHandle m_coroutineNextRound;
    /// The rescue map has decided the stage, though the state may not say so yet.
    bool m_isEventMapEnded = false;
    bool m_isUpRandom90 = false;
    /// In real time.
    double m_lastPlayLaserSound = 0;
};
