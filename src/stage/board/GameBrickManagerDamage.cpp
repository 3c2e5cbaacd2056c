// How bricks lose hit points and break, by balls and by lasers.

#include <algorithm>

#include "data/board/BrickKinds.h"
#include "shell/sound/SoundManager.h"
#include "stage/board/BoardTargets.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameBrickItem.h"

using BoardTargets::IsEnableReduceHp;

void GameBrickManager::OnCollisionBrick(BaseBrickData& brick) {
    if (!IsEnableReduceHp(brick)) return;
    ReduceBrickHp(brick);
    // The splash follows even when the hit has just broken the brick.
    if (Data::Ingame::enableSplash) SplashDamage(brick);
}

void GameBrickManager::ReduceBrickHp(BaseBrickData& brick) {
    // A brick with 1 hit point breaks here and returns, so the refresh and the lightning check are
    // only for survivors.
    if (--brick.hp <= 0) return ExplosionBrick(brick, /*isEnableSFX=*/true);
    brick.brickItem->CollisionEffect();
    brick.brickItem->SetHp();
    CheckLightning(brick);
}

// Neighbours lose their point through ReduceBrickHp and not OnCollisionBrick, so a splash does not
// set off further splashes. Each is tested just before its turn, because the break of an earlier
// one may have removed it.
void GameBrickManager::SplashDamage(const BaseBrickData& brick) {
    for (const auto& neighbour : BoardTiles::In<BaseBrickData>(BoardCells::Neighbours(brick.posiX, brick.posiY))) {
        if (IsEnableReduceHp(*neighbour)) ReduceBrickHp(*neighbour);
    }
}

void GameBrickManager::ExplosionBrick(BaseBrickData& brick, bool isEnableSFX) {
    if (!IsEnableReduceHp(brick)) return;
    const SOUND_EFFECT_TYPE sound =
        brick.As<GameEventActivateData>() ? SOUND_EFFECT_TYPE::Boom : SOUND_EFFECT_TYPE::BrickBlast;
    if (isEnableSFX) PlayEffectSound(sound);
    Break(brick, /*isForce=*/false, isEnableSFX);
}

void GameBrickManager::ExplosionForceBrick(BaseBrickData& brick, bool isEnableSFX) {
    if (BoardTiles::IsOnBoard(brick)) Break(brick, /*isForce=*/true, isEnableSFX);
}

// The brick leaves the grid before its event runs. Two bombs side by side would otherwise keep
// setting each other off, as the on-board test is what stops a second break.
void GameBrickManager::Break(BaseBrickData& brick, bool isForce, bool isEnableSFX) {
    RemoveBrick(brick);
    CheckBrickEvent(brick, isEnableSFX);
    Call(m_actionExplosionBrick, brick, isForce);
}

bool GameBrickManager::BreakAllIn(const Cells& cells, bool isEnableSFX) {
    const Bricks bricks = BoardTargets::BreakableIn(cells);
    // An earlier brick's event may already have broken this one, and then the call does nothing.
    // The result tells only that there was something to break at the start.
    for (const auto& brick : bricks) ExplosionForceBrick(*brick, isEnableSFX);
    return !bricks.empty();
}

void GameBrickManager::ExplosionBigBomb() {
    PlayEffectSound(SOUND_EFFECT_TYPE::Dynamite);
    BreakAllIn(BoardCells::ByRows(), /*isEnableSFX=*/true);
}

void GameBrickManager::OnCollisionBuff(GameBuffData& buff) {
    if (BoardTiles::IsOnBoard(buff)) Call(m_actionCollisionBuff, buff);
}

void GameBrickManager::ApplyBuff(BUFF_TYPE type, int x, int y) {
    switch (type) {
        case BUFF_TYPE::LASER_UPDOWN: return FireLaser(BoardCells::Vertical(x, y));
        case BUFF_TYPE::LASER_LEFTRIGHT: return FireLaser(BoardCells::Horizontal(x, y));
        case BUFF_TYPE::LASER_CROSS:
            FireLaser(BoardCells::Vertical(x, y));
            return FireLaser(BoardCells::Horizontal(x, y));
        case BUFF_TYPE::LASER_X: return FireLaser(BoardCells::Diagonals(x, y));
        case BUFF_TYPE::LASER_CIRCLE: return FireLaser(BoardCells::Neighbours(x, y));
        default: return;
    }
}

void GameBrickManager::FireLaser(const Cells& cells) {
    // Shared by all cells of the beam, so a brick two cells high in a vertical beam takes one
    // direct hit, not two.
    Bricks hitBricks;
    for (const auto [x, y] : cells) CheckCollision(x, y, hitBricks);
}

void GameBrickManager::CheckCollision(int x, int y, Bricks& hitBricks) {
    // The cell is read when its turn comes, so what an earlier hit removed is no longer found.
    if (const auto tile = Data::Ingame::m_arrayTiles.Get<GameTileData>(x, y)) CheckCollision(*tile, hitBricks);
}

void GameBrickManager::CheckCollision(GameTileData& tile, Bricks& hitBricks) {
    const std::shared_ptr<BaseBrickData> brick = BoardTiles::BrickOf(tile);
    if (!brick || std::ranges::count(hitBricks, brick) > 0) return;
    // Noted before the hit, and even if a shield then stops it. The list also keeps the brick's
    // data alive should it break.
    hitBricks.push_back(brick);
    OnCollisionBrick(*brick);
}
