#pragma once

#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "data/board/BaseBrickData.h"
#include "data/board/GameBuffData.h"
#include "data/enums/ItemEnums.h"
#include "engine/scene/Component.h"
#include "stage/board/BoardCells.h"

class GameEffectManager;
class GameGuardBrick;
struct ColorBrickData;
struct GameNormalBrickData;

/// Runs the board: gives its tiles their views, applies every hit, undoes a volley and moves the board on between
/// rounds. Its sources are split by the headings below; the rules that need no view are in BoardCells, BoardTiles,
/// BoardDescent and BoardTargets.
class GameBrickManager : public Component {
    COMPONENT(GameBrickManager, Component)

public:
    /// Told of every brick that breaks, after it has left the grid and its own event has run.
    using ExplosionCallback = std::function<void(BaseBrickData& brick, bool isForce)>;
    using BuffCallback = std::function<void(GameBuffData& buff)>;

    // ---- The start and the end of a stage

    /// Fills the grid from the column queues. The views come with SetFirstBrick.
    void Init(ExplosionCallback actionExplosionBrick, BuffCallback actionCollisionBuff);
    /// The starting board drops in, column by column.
    Routine SetFirstBrick();
    /// Presents the big bombs one after another, and calls `onComplete` after each.
    Routine ShowBombBrickEffect(Action onComplete);
    void Release();

    /// Every brick is broken, in a level that is won that way.
    bool IsClear() const;
    /// A brick stands on the fail line.
    bool IsDie() const;
    /// A brick stands just above it.
    bool IsAlertDie() const;

    // ---- Rounds

    /// A volley begins: this is the board that an undo gives back.
    void ShotBall();
    /// The undo. Outside a volley it changes nothing.
    void RestoreStage();
    /// Moves the board on and then sets CHECK, unless the stage has ended. Does nothing while it is already at it.
    void SetNextRound();

    // ---- Damage

    /// One hit, which spreads to the neighbours in splash mode.
    void OnCollisionBrick(BaseBrickData& brick);
    /// Breaks a brick whatever its hit points, if it can take damage.
    void ExplosionBrick(BaseBrickData& brick, bool isEnableSFX);
    /// Breaks a brick even when it is shut, faded or locked.
    void ExplosionForceBrick(BaseBrickData& brick, bool isEnableSFX);
    /// Breaks all that is breakable.
    void ExplosionBigBomb();

    // ---- Buffs

    /// Passes the touch on to the stage, if the buff is still on the board.
    void OnCollisionBuff(GameBuffData& buff);
    /// Fires a laser of that type from the cell.
    void ApplyBuff(BUFF_TYPE type, int x, int y);
    /// Uses the buff up. An undo brings it back.
    void AddRemoveBuff(GameBuffData& buff);

    // ---- Boosters

    /// The board's part of a booster. `ballPosi` is the launch point in the world.
    void ApplyItem(ITEM_TYPE type, Vec3 ballPosi);
    void SetGuardBrick(bool isRight, bool isActive, bool isAnimate);
    /// Breaks the lowest row that has breakable bricks; false when none has.
    bool RemoveLastLine(bool isEnableSFX);
    /// The same for a column chosen at random.
    bool RemoveRandomVerticalLine();

private:
    using Bricks = std::vector<std::shared_ptr<BaseBrickData>>;

    Routine SetFirstLineBrick(int x);
    void BrickAppearEnd();

    // ---- Views

    /// Makes the view if there is none, and places it at the tile's cell or `rowsAbove` that.
    void SetBrick(BaseBrickData& brick, bool isAppear, int rowsAbove = 0);
    void SetBuff(GameBuffData& buff, int rowsAbove = 0);
    /// Whichever of the two suits the tile. An extra cell has no view.
    void SetView(GameTileData& tile, bool isAppear, int rowsAbove = 0);
    static Node* ViewOf(const GameTileData& tile);
    GameBuffItem* GetGameBuff();
    void PoolBuffView(GameBuffItem& view);
    void SetBuffGateData();
    void RemoveBrick(BaseBrickData& brick);
    /// For good: an undo does not bring it back.
    void RemoveBuffWithEffect(GameBuffData& buff);
    void DestroyRemovedViews();

    // ---- Rounds

    void ForgetVolley();
    void RestoreRemovedTiles();
    Routine WaitArriveBall();
    bool RemoveTouchedBuffs();
    /// All that follows a step down: the refill, the end line and the views.
    Routine FinishStep();
    void CreateNewTopBlock();
    void RemoveEndlineBuff();
    Routine MoveDownBlock();

    // ---- Damage

    void ReduceBrickHp(BaseBrickData& brick);
    void SplashDamage(const BaseBrickData& brick);
    void Break(BaseBrickData& brick, bool isForce, bool isEnableSFX);
    /// False when the cells hold nothing breakable.
    bool BreakAllIn(const Cells& cells, bool isEnableSFX);

    // ---- Brick events

    void CheckBrickEvent(BaseBrickData& brick, bool isEnableSFX);
    void Blast(const Cells& cells, bool isEnableSFX);
    void BombBrick(int x, int y, bool isEnableSFX);
    void ShotMissile(int x, int y);
    void OnMissileArrived(BaseBrickData& target);
    void CreateRandomLaser(int startX, int startY);
    void CheckAndCreateLaserBuff(BUFF_TYPE type, int startX, int startY);
    void UnlockBlock(BaseBrickData& keyBrick);
    void CheckLightning(BaseBrickData& brick);
    void StrikeLightning(BaseBrickData& brick);
    void PlayLightningSound();

    // ---- Buffs and boosters

    void FireLaser(const Cells& cells);
    /// Hits the brick that covers the cell, or that the tile is part of, unless it is among those already hit.
    void CheckCollision(int x, int y, Bricks& hitBricks);
    void CheckCollision(GameTileData& tile, Bricks& hitBricks);
    void HalveHp(BaseBrickData& brick);

    /// The parent of every view, with cell (0, 0) at its origin.
    Node* m_transRootBlock = nullptr;
    Node* m_transRootMap = nullptr;
    Node* m_transRootHide = nullptr;
    GameEffectManager* m_effectManager = nullptr;

    /// Idle buff views.
    std::queue<GameBuffItem*> m_queueGameBuff;
    /// The views of broken bricks, which wait for the round end.
    std::queue<Node*> m_queueDetroyObject;
    /// Shared by all the lightning bricks of a volley.
    Bricks m_listLightningTarget;
    /// The lightning bricks that one hit has set off so far, itself or through their splashes.
    Bricks m_lightningChain;
    std::vector<GameGuardBrick*> m_arrayGuardBricks;
    double m_lastLightningSoundTime = 0;
    ExplosionCallback m_actionExplosionBrick;
    BuffCallback m_actionCollisionBuff;
    int m_brickSoundCount = 0;
    /// The tiles that are still dropping in.
    int m_brickAppearEffectCount = 0;

    // What an undo needs besides the lists in Data::Ingame.
    bool m_isVolleyUndoable = false;
    std::vector<std::pair<std::shared_ptr<ColorBrickData>, BRICK_COLOR_TYPE>> m_colorsAtShot;
    std::vector<std::shared_ptr<GameBuffData>> m_untouchedAtShot;
    /// The locks that this volley's keys have been sent to.
    std::vector<std::shared_ptr<GameNormalBrickData>> m_openedLocks;
    RoutineHandle m_roundEnd;
};
