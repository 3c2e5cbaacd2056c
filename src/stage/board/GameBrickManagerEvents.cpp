// What special bricks do to the board: bombs, missiles, new lasers, keys and lightning.

#include <algorithm>
#include <array>

#include "data/board/BrickKinds.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "shell/sound/SoundManager.h"
#include "stage/board/BoardTargets.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameSquareBrick.h"
#include "stage/effects/GameEffectManager.h"

namespace Play = Data::Ingame;

namespace {

// Each missile takes one target, so this is also how many bricks ShotMissile asks for.
constexpr int kMissiles = 3;
constexpr int kLightningTargets = 5;
constexpr double kSecondsBetweenLightningSounds = 0.1;

constexpr int kFewestNewLasers = 2;
constexpr int kMostNewLasers = 4;
constexpr std::array kNewLaserTypes{BUFF_TYPE::LASER_UPDOWN, BUFF_TYPE::LASER_LEFTRIGHT, BUFF_TYPE::LASER_CROSS,
                                    BUFF_TYPE::LASER_X};

// The event counts only on a GameNormalBrickData record. Any other kind gives NONE, whatever its
// eventType holds.
BRICK_EVENT_TYPE EventOf(const BaseBrickData& brick) {
    return brick.As<GameNormalBrickData>() ? brick.eventType : BRICK_EVENT_TYPE::NONE;
}

}  // namespace

// The sound flag reaches the bomb cases only. Lightning falls to the default here, because
// CheckLightning handles it.
void GameBrickManager::CheckBrickEvent(BaseBrickData& brick, bool isEnableSFX) {
    using enum BRICK_EVENT_TYPE;
    const int x = brick.posiX;
    const int y = brick.posiY;
    switch (EventOf(brick)) {
        case bomb: return Blast(BoardCells::Neighbours(x, y), isEnableSFX);
        case bomb_left_right: return Blast(BoardCells::Horizontal(x, y), isEnableSFX);
        case bomb_up_down: return Blast(BoardCells::Vertical(x, y), isEnableSFX);
        case bomb_4direction: return Blast(BoardCells::Cross(x, y), isEnableSFX);
        case bomb_x: return Blast(BoardCells::Diagonals(x, y), isEnableSFX);
        case missile: return ShotMissile(x, y);
        case laser: return CreateRandomLaser(x, y);
        case key: return UnlockBlock(brick);
        default: return;
    }
}

// The boom plays once for the whole blast. Cells are coordinates, so BombBrick looks up what
// stands there at its turn, after the earlier cells have been dealt with.
void GameBrickManager::Blast(const Cells& cells, bool isEnableSFX) {
    if (isEnableSFX) PlayEffectSound(SOUND_EFFECT_TYPE::Boom);
    for (const auto [x, y] : cells) BombBrick(x, y, isEnableSFX);
}

// A brick comes before a buff. The buff goes through the same handler that its view calls, and an
// empty cell does nothing.
void GameBrickManager::BombBrick(int x, int y, bool isEnableSFX) {
    if (const auto brick = BoardTiles::BrickAt(x, y)) {
        ExplosionBrick(*brick, isEnableSFX);
    } else if (const auto buff = Play::m_arrayTiles.Get<GameBuffData>(x, y)) {
        OnCollisionBuff(*buff);
    }
}

// Nothing is damaged at launch. Each target is hit when its own missile calls OnMissileArrived.
void GameBrickManager::ShotMissile(int x, int y) {
    for (const auto& target : BoardTargets::GetRandomBrick(kMissiles, x, y)) {
        m_effectManager->ShowMissileEffect(x, y, *target, Callback(&GameBrickManager::OnMissileArrived));
    }
}

void GameBrickManager::OnMissileArrived(BaseBrickData& target) {
    PlayEffectSound(SOUND_EFFECT_TYPE::Dynamite);
    m_effectManager->ShowMissileExplosionEffect(target.posiX, target.posiY);
    ExplosionBrick(target, /*isEnableSFX=*/true);
}

void GameBrickManager::CreateRandomLaser(int startX, int startY) {
    // The upper end is exclusive, hence the + 1: Range(2, 5) gives 2, 3 or 4. Types are drawn
    // independently and may repeat, and fewer lasers appear when no cell is found for one.
    for (int count = Random::Range(kFewestNewLasers, kMostNewLasers + 1); count > 0; --count) {
        CheckAndCreateLaserBuff(kNewLaserTypes[Random::Range(0, int{kNewLaserTypes.size()})], startX, startY);
    }
}

// The record takes its cell at once, but it has no view until the flying icon lands and the
// callback runs SetBuff.
void GameBrickManager::CheckAndCreateLaserBuff(BUFF_TYPE type, int startX, int startY) {
    const std::optional<PositionData> cell = BoardTargets::PickLaserCell(type);
    if (!cell) return;
    const auto buff = std::make_shared<GameBuffData>(cell->x, cell->y, type);
    BoardTiles::Put(buff, cell->x, cell->y);
    // Listed at once, so that an undo also takes away one whose icon is still flying.
    Play::m_listAddtiveLaserBuff.push_back(buff);
    // The callback shares ownership of the record, so it is still valid on landing. The board
    // check matters because an undo in mid-flight takes the laser off, and SetBuff would then show
    // a tile that is no longer there.
    m_effectManager->ShowEffectAddLser(type, startX, startY, cell->x, cell->y, Callback([this, buff] {
                                           if (BoardTiles::IsOnBoard(*buff)) SetBuff(*buff);
                                       }));
}

void GameBrickManager::UnlockBlock(BaseBrickData& keyBrick) {
    for (const auto& brick : BoardTiles::All<GameNormalBrickData>()) {
        // RestoreStage goes through this list to lock the bricks again.
        if (brick->isLock) m_openedLocks.push_back(brick);
        if (brick->brickItem) brick->brickItem->Unlock(keyBrick);
    }
}

// A strike's splash can reach a lightning brick, whose strike splashes in turn. Those wait in a chain, in which each
// brick strikes once: it ends whatever their hit points, and the targets never change under a strike.
void GameBrickManager::CheckLightning(BaseBrickData& brick) {
    if (EventOf(brick) != BRICK_EVENT_TYPE::lightning) return;
    const auto striker = brick.Share<BaseBrickData>();
    if (std::ranges::count(m_lightningChain, striker) > 0) return;
    m_lightningChain.push_back(striker);
    // A call made during a strike only queues its brick. If A's strike reaches B, B becomes entry
    // 1 and this returns; the outer loop strikes B once A is done.
    if (m_lightningChain.size() > 1) return;

    // The loop goes by index and reads the size anew each time, because strikes may append to the
    // chain while it runs.
    for (size_t next = 0; next < m_lightningChain.size(); ++next) StrikeLightning(*m_lightningChain[next]);
    m_lightningChain.clear();
}

void GameBrickManager::StrikeLightning(BaseBrickData& brick) {
    // RemoveBrick clears brickItem, so a brick broken while it waited in the chain does not
    // strike.
    if (!brick.brickItem) return;
    const auto isGone = [](const auto& target) { return !BoardTiles::IsOnBoard(*target); };
    // Strikes of one volley share their targets until one leaves the board. Then the whole set is
    // drawn anew, even if the others still stand.
    if (m_listLightningTarget.empty() || std::ranges::any_of(m_listLightningTarget, isGone)) {
        m_listLightningTarget = BoardTargets::GetRandomBrick(kLightningTargets, brick.posiX, brick.posiY);
    }
    if (m_listLightningTarget.empty()) return;

    PlayLightningSound();
    // The hits run other board code, so the loop and the view use a copy that changes to the
    // member cannot disturb.
    const Bricks targets = m_listLightningTarget;
    for (const auto& target : targets) OnCollisionBrick(*target);
    // The view is read again after the hits: if they broke the striker it is null, the cast gives
    // null, and no lightning is drawn.
    if (auto* view = dynamic_cast<GameSquareBrick*>(brick.brickItem.Get())) view->ShowLightning(targets);
}

// A skipped sound leaves the time alone. After one at 5.00 s, a strike at 5.06 is silent and one
// at 5.12 is heard.
void GameBrickManager::PlayLightningSound() {
    if (Time::RealNow() - m_lastLightningSoundTime < kSecondsBetweenLightningSounds) return;
    m_lastLightningSoundTime = Time::RealNow();
    PlayEffectSound(SOUND_EFFECT_TYPE::Lightning);
}
