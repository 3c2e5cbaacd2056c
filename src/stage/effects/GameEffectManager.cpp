/*
 * Builds an effect from its template, hangs it at a cell of the board and starts it. Effects that
 * are only seen are then let go, while those that matter to the game stay in a list of their kind
 * until they call the matching Remove method, which destroys them. IsAnyEffect reads six of the
 * seven lists, and GameManager holds the round back until those are empty. Init needs the level's
 * column count, from which it sets the scale.
 */
#include "stage/effects/GameEffectManager.h"

#include "data/board/BrickKinds.h"
#include "data/views/IngameData.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "stage/effects/Blasts.h"
#include "stage/effects/EffectAddBall.h"
#include "stage/effects/EffectAddLaser.h"
#include "stage/effects/EffectBigBoomExplosion.h"
#include "stage/effects/EffectBrickExplosion.h"
#include "stage/effects/EffectBuffAddBall.h"
#include "stage/effects/EffectGetGem.h"
#include "stage/effects/EffectGetSplashPoint.h"
#include "stage/effects/EffectGift.h"
#include "stage/effects/EffectLaser.h"
#include "stage/effects/EffectMissile.h"
#include "stage/effects/EffectPlaces.h"
#include "stage/effects/RisingNumbers.h"
#include "util/Transform.h"

namespace {

constexpr float kNumberDepth = 100;
constexpr float kFlyingDepth = -200;

// The result can be null, which Place, Show and Track all let pass. The constants below give each
// kind of effect its own name for this.
template <class Effect>
Effect* Make() {
    return Instantiate<Effect>();
}

// Nothing is pooled: each of these builds its template anew.
constexpr auto GetBlockForceExplosionEffect = Make<EffectBrickExplosionForce>;
constexpr auto GetEffectActiveExplosion = Make<EffectActiveBrickExplosion>;
constexpr auto GetEffectAddLser = Make<EffectAddLaser>;
constexpr auto GetEffectBigBomb = Make<EffectBigBoomExplosion>;
constexpr auto GetEffectBoom = Make<EffectBoom>;
constexpr auto GetEffectBoomCross = Make<EffectBoomCross>;
constexpr auto GetEffectBoomLine = Make<EffectBoomLine>;
constexpr auto GetEffectBuffAddBall = Make<EffectBuffAddBall>;
constexpr auto GetEffectGetGem = Make<EffectGetGem>;
constexpr auto GetEffectGetSplashPoint = Make<EffectGetSplashPoint>;
constexpr auto GetEffectGift = Make<EffectGift>;
constexpr auto GetEffectLaser = Make<EffectLaser>;
constexpr auto GetEffectMissile = Make<EffectMissile>;
constexpr auto GetEffectMissileExplosion = Make<EffectMissileExplosion>;
constexpr auto GetEffectOpenKey = Make<EffectOpenKey>;
constexpr auto GetEffectReduceHp = Make<EffectReduceHp>;
constexpr auto GetEffectScore = Make<EffectScore>;
constexpr auto GetEffectTarget = Make<EffectTarget>;

// Destroying an effect ends its routines, so nothing of it is heard again.
template <class Effect>
void Remove(std::vector<Effect*>& list, Effect& effect) {
    // Only an effect that is still listed is destroyed, so asking twice for the same removal does
    // no more than asking once.
    if (std::erase(list, &effect) > 0) Destroy(&effect);
}

template <class Effect>
void RemoveAll(std::vector<Effect*>& list) {
    // The list is emptied before the first effect is destroyed, so the loop walks its own copy and
    // nobody can find a dying effect in the member.
    for (Effect* effect : std::exchange(list, {})) Destroy(effect);
}

}  // namespace

REGISTER_COMPONENT(GameEffectManager, m_transRootMap, m_transRoot, m_transTargetCoin, m_transTargetSplash,
                   m_effectAddBall);

void GameEffectManager::Init() {
    SetMapSize();
}

void GameEffectManager::SetMapSize() {
    // GameManager calls Init at the start of a level, so a change in the number of columns takes
    // effect there and not in the middle of a round.
    m_transRootMap->SetScale(Board::ScaleFor(Data::Ingame::mapX));
}

bool GameEffectManager::IsAnyEffect() const {
    // An effect leaves its list when it is removed, not when it merely looks finished, so one that
    // never calls its removal would hold up the round. A new kind of effect that the game has to
    // wait for needs its list in this test.
    return !m_listMissile.empty() || !m_listGetGem.empty() || !m_listGift.empty() || !m_listAddLaser.empty() ||
           !m_listGetSplashPoint.empty() || !m_listBigBoomExplosion.empty();
}

// Missiles go one by one through RemoveMissilEffect, since each has a marker in a node of its own
// that RemoveAll would leave on the board. The loop ends because each call takes the front missile
// out of the list.
void GameEffectManager::RestoreStage() {
    while (!m_listMissile.empty()) RemoveMissilEffect(*m_listMissile.front());
    RemoveAll(m_listBuffAddBall);
    RemoveAll(m_listGetGem);
    RemoveAll(m_listGift);
    RemoveAll(m_listAddLaser);
    RemoveAll(m_listBigBoomExplosion);
}

template <class Effect>
Effect* GameEffectManager::Place(Effect* effect, Vec3 position) {
    // Null passes straight through, so a caller can test the result once, after placing.
    if (effect) Util::Transform::SetParent(&effect->GetNode(), m_transRoot, false, position);
    return effect;
}

template <class Effect, class... Arguments>
void GameEffectManager::Show(Effect* effect, Vec3 position, Arguments&&... arguments) {
    // Placing has to come before the start, because an effect may read its own position as it
    // starts. EffectMissile does so for the beginning of its arc.
    if (Place(effect, position)) effect->ShowEffect(std::forward<Arguments>(arguments)...);
}

template <class Effect, class... Arguments>
void GameEffectManager::Track(Effect* effect, Vec3 position, std::vector<Effect*>& list,
                              void (GameEffectManager::*remove)(Effect&), Arguments&&... arguments) {
    // Listed before it starts, so that even an effect that finishes within ShowEffect is found by
    // its removal. An absent one is not listed, or IsAnyEffect would stay true with nothing left
    // to end it; its completion callback is then not called.
    if (effect) list.push_back(effect);
    // The removal goes last to match the order of the ShowEffect parameters, where the game's own
    // callback comes before it.
    Show(effect, position, std::forward<Arguments>(arguments)..., Callback(remove));
}

// ---- Only seen

void GameEffectManager::ShowBlockExplosion(const BaseBrickData& brickData) {
    // The colour picks which explosion is built, and the brick's type is passed on to it.
    const BRICK_COLOR_TYPE color = BaseBrickData::GetBrickShapeColor(brickData);
    Show(EffectBrickExplosion::GetEffectBrickExplosion(color), GetCenterBrickPosi(brickData), brickData.type);
}

void GameEffectManager::ShowBlockForceExplosion(const BaseBrickData& brickData) {
    Show(GetBlockForceExplosionEffect(), GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowScoreEffect(const BaseBrickData& brickData, int score) {
    Show(GetEffectScore(), GetCenterBrickPosi(brickData, kNumberDepth), score);
}

void GameEffectManager::ShowReduceHpEffect(const BaseBrickData& brickData, int hp) {
    Show(GetEffectReduceHp(), GetCenterBrickPosi(brickData, kNumberDepth), hp);
}

void GameEffectManager::ShowBoomExplosion(const BaseBrickData& brickData) {
    Show(GetEffectBoom(), GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowBoomLineExplosion(const GameNormalBrickData& brickData) {
    Show(GetEffectBoomLine(), GetCenterBrickPosi(brickData), brickData.eventType);
}

void GameEffectManager::ShowBoomCrossExplosion(const BaseBrickData& brickData, bool isCross) {
    Show(GetEffectBoomCross(), GetCenterBrickPosi(brickData), isCross);
}

void GameEffectManager::ShowKeyOpenEvent(const BaseBrickData& brickData) {
    Place(GetEffectOpenKey(), GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowBigBombEffect(const BaseBrickData& brickData) {
    // This overload only places a burst and keeps no hold on it. The one that takes a cell and a
    // callback is tracked, and the round waits for it.
    Place(GetEffectActiveExplosion(), GetCenterBrickPosi(brickData));
}

void GameEffectManager::ShowLaserEffect(int x, int y, BUFF_TYPE type) {
    EffectLaser* laser = Place(GetEffectLaser(), GetCellPosi(x, y));
    if (!laser) return;
    // ShowEffectDestroy takes no arguments, so the cell and the type have to be handed over before
    // it.
    laser->SetData(x, y, type);
    laser->ShowEffectDestroy();
}

void GameEffectManager::ShowMissileExplosionEffect(int x, int y) {
    Show(GetEffectMissileExplosion(), GetCellPosi(x, y));
}

// ---- More balls

void GameEffectManager::ShowAddBall(Vec3 posi, Action onComplete) {
    // This is one lasting effect, wired in as a field, and not a new one for each call like the
    // others here.
    m_effectAddBall->ShowEffect(posi, std::move(onComplete));
}

void GameEffectManager::ShowDropBuffAddBallEffect(GameBuffData& buffData, EffectBuffAddBall::OnIcon onComplete) {
    EffectBuffAddBall* icon = Place(GetEffectBuffAddBall(), GetCellPosi(buffData.posiX, buffData.posiY));
    if (!icon) return;
    // Track doesn't fit here, because landing is not the end of an icon. It stays listed until it
    // has flown to the sum or RestoreStage takes it away, and so it gets no removal callback yet.
    m_listBuffAddBall.push_back(icon);
    icon->ShowDropEffect(buffData, std::move(onComplete));
}

void GameEffectManager::ShowSumBuffAddBallEffect(Vec3 target, EffectBuffAddBall& effect,
                                                 EffectBuffAddBall::OnJoin onComplete) {
    // Only this second flight brings the removal, so an icon that is never sent off stays on the
    // board.
    effect.ShowSumEffect(target, std::move(onComplete), Callback(&GameEffectManager::RemoveBuffAddBall));
}

void GameEffectManager::ShowSumBuffAddBall(Vec3 target, const EffectBuffAddBall::OnJoin& onComplete) {
    // The removal erases from the list that is being walked here, so an icon must not finish
    // inside this call, only in a later step of its flight. Each icon gets its own copy of the
    // callback.
    for (EffectBuffAddBall* icon : m_listBuffAddBall) ShowSumBuffAddBallEffect(target, *icon, onComplete);
}

// ---- Waited for

void GameEffectManager::ShowMissileEffect(int x, int y, BaseBrickData& brickData, EffectMissile::OnHit onComplete) {
    // The marker is a separate node on the board, so it stays at the brick while the missile
    // moves. The missile carries the pointer only so that RemoveMissilEffect can find the marker
    // again.
    EffectTarget* marker = Place(GetEffectTarget(), GetCellPosi(brickData.posiX, brickData.posiY));
    Track(GetEffectMissile(), GetCellPosi(x, y), m_listMissile, &GameEffectManager::RemoveMissilEffect, brickData,
          marker ? &marker->GetNode() : nullptr, std::move(onComplete));
}

void GameEffectManager::ShowEffectGetGem(int x, int y, Action onComplete) {
    // The flight ends at a node, not at a cell, so only the start is given in board coordinates.
    Track(GetEffectGetGem(), GetCellPosi(x, y, kFlyingDepth), m_listGetGem, &GameEffectManager::RemoveGetGem,
          *m_transTargetCoin, std::move(onComplete));
}

void GameEffectManager::ShowEffectGetSplashPoint(int x, int y, Action onComplete) {
    Track(GetEffectGetSplashPoint(), GetCellPosi(x, y, kFlyingDepth), m_listGetSplashPoint,
          &GameEffectManager::RemoveGetSplashPoint, *m_transTargetSplash, std::move(onComplete));
}

void GameEffectManager::ShowEffectAddLser(BUFF_TYPE type, int x, int y, int targetX, int targetY, Action onComplete) {
    Track(GetEffectAddLser(), GetCellPosi(x, y, kFlyingDepth), m_listAddLaser, &GameEffectManager::RemoveAddLaser, type,
          targetX, targetY, std::move(onComplete));
}

void GameEffectManager::ShowBigBombEffect(int x, int y, Action onComplete) {
    Track(GetEffectBigBomb(), GetCellPosi(x, y), m_listBigBoomExplosion, &GameEffectManager::RemoveBigBombEffect,
          std::move(onComplete));
}

void GameEffectManager::ShowGiftEffect(int x, int y, Action onComplete) {
    Track(GetEffectGift(), GetCellPosi(x, y), m_listGift, &GameEffectManager::RemoveGiftEffect, std::move(onComplete));
}

// ---- Removal

void GameEffectManager::RemoveBuffAddBall(EffectBuffAddBall& effect) {
    Remove(m_listBuffAddBall, effect);
}

void GameEffectManager::RemoveMissilEffect(EffectMissile& effect) {
    // The marker is read from the missile, so it has to go before Remove destroys the missile.
    Destroy(effect.GetObjTarget());
    Remove(m_listMissile, effect);
}

void GameEffectManager::RemoveGetGem(EffectGetGem& effect) {
    Remove(m_listGetGem, effect);
}

void GameEffectManager::RemoveGiftEffect(EffectGift& effect) {
    Remove(m_listGift, effect);
}

void GameEffectManager::RemoveGetSplashPoint(EffectGetSplashPoint& effect) {
    Remove(m_listGetSplashPoint, effect);
}

void GameEffectManager::RemoveGetSplashPoint() {
    // RestoreStage leaves these out, so an undo that must also clear the points has to call this
    // as well. Until they are gone, IsAnyEffect stays true.
    RemoveAll(m_listGetSplashPoint);
}

void GameEffectManager::RemoveAddLaser(EffectAddLaser& effect) {
    Remove(m_listAddLaser, effect);
}

void GameEffectManager::RemoveBigBombEffect(EffectBigBoomExplosion& effect) {
    Remove(m_listBigBoomExplosion, effect);
}
