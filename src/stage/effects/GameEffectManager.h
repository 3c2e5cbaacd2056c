#pragma once

#include "data/enums/BoardEnums.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct BaseBrickData;
struct GameBuffData;
struct GameNormalBrickData;
class EffectAddBall;
class EffectAddLaser;
class EffectBigBoomExplosion;
class EffectBuffAddBall;
class EffectGetGem;
class EffectGetSplashPoint;
class EffectGift;
class EffectMissile;

/// Makes the stage's effects at cells of the board, and keeps track of those that end in something for the game.
class GameEffectManager : public Component {
    COMPONENT(GameEffectManager, Component)
public:
    void Init();
    /// Whether the round has an effect to wait for. Add-ball icons do not count.
    bool IsAnyEffect() const;
    /// For the undo: takes the tracked effects away uncompleted, all but the energy points.
    void RestoreStage();

    // ---- Only seen

    void ShowBlockExplosion(const BaseBrickData& brickData);
    void ShowBlockForceExplosion(const BaseBrickData& brickData);
    void ShowScoreEffect(const BaseBrickData& brickData, int score);
    void ShowReduceHpEffect(const BaseBrickData& brickData, int hp);
    void ShowBoomExplosion(const BaseBrickData& brickData);
    void ShowBoomLineExplosion(const GameNormalBrickData& brickData);
    void ShowBoomCrossExplosion(const BaseBrickData& brickData, bool isCross);
    void ShowKeyOpenEvent(const BaseBrickData& brickData);
    /// The burst of an event brick.
    void ShowBigBombEffect(const BaseBrickData& brickData);
    void ShowLaserEffect(int x, int y, BUFF_TYPE type);
    void ShowMissileExplosionEffect(int x, int y);

    // ---- More balls. The points are in the world.

    void ShowAddBall(Vec3 posi, Action onComplete);
    void ShowDropBuffAddBallEffect(GameBuffData& buffData, std::function<void(EffectBuffAddBall&)> onComplete);
    void ShowSumBuffAddBallEffect(Vec3 target, EffectBuffAddBall& effect, std::function<void(BUFF_TYPE)> onComplete);
    /// Sends every icon to `target`; each calls `onComplete` as it arrives.
    void ShowSumBuffAddBall(Vec3 target, const std::function<void(BUFF_TYPE)>& onComplete);

    // ---- Waited for. Each starts in the cell (x, y).

    void ShowMissileEffect(int x, int y, BaseBrickData& brickData, std::function<void(BaseBrickData&)> onComplete);
    void ShowEffectGetGem(int x, int y, Action onComplete);
    void ShowEffectGetSplashPoint(int x, int y, Action onComplete);
    void ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY, Action onComplete);
    /// The big bomb of a dynamite level.
    void ShowBigBombEffect(int x, int y, Action onComplete);
    void ShowGiftEffect(int x, int y, Action onComplete);

    /// Takes every energy point away uncompleted.
    void RemoveGetSplashPoint();

private:
    void SetMapSize();

    /// Puts a new effect on the board. One whose template is faulty is absent, and stays so.
    template <class Effect>
    Effect* Place(Effect* effect, Vec3 position);
    /// Places it and starts it with `arguments`.
    template <class Effect, class... Arguments>
    void Show(Effect* effect, Vec3 position, Arguments&&... arguments);
    /// The same, and keeps it in `list` until it calls `remove`, which it gets as its last argument.
    template <class Effect, class... Arguments>
    void Track(Effect* effect, Vec3 position, std::vector<Effect*>& list, void (GameEffectManager::*remove)(Effect&),
               Arguments&&... arguments);

    void RemoveBuffAddBall(EffectBuffAddBall& effect);
    void RemoveMissilEffect(EffectMissile& effect);
    void RemoveGetGem(EffectGetGem& effect);
    void RemoveGiftEffect(EffectGift& effect);
    void RemoveGetSplashPoint(EffectGetSplashPoint& effect);
    void RemoveAddLaser(EffectAddLaser& effect);
    void RemoveBigBombEffect(EffectBigBoomExplosion& effect);

    Node* m_transRootMap = nullptr;
    /// The parent of every effect. Its origin is the middle of the cell (0, 0).
    Node* m_transRoot = nullptr;
    Node* m_transTargetCoin = nullptr;
    Node* m_transTargetSplash = nullptr;
    EffectAddBall* m_effectAddBall = nullptr;

    std::vector<EffectBuffAddBall*> m_listBuffAddBall;
    std::vector<EffectMissile*> m_listMissile;
    std::vector<EffectGetGem*> m_listGetGem;
    std::vector<EffectGift*> m_listGift;
    std::vector<EffectGetSplashPoint*> m_listGetSplashPoint;
    std::vector<EffectAddLaser*> m_listAddLaser;
    std::vector<EffectBigBoomExplosion*> m_listBigBoomExplosion;
};
