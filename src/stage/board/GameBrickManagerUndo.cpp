// Remembers the board of the shot, and gives it back.

#include <algorithm>

#include "data/board/BrickKinds.h"
#include "data/board/BuffBalls.h"
#include "data/controllers/IngameController.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameBrickItem.h"

namespace Play = Data::Ingame;

namespace {

// A view that is set up afresh steps the colour once for every bound already passed, so start that far back.
void RewindColor(ColorBrickData& brick, BRICK_COLOR_TYPE shown) {
    constexpr int kColors = static_cast<int>(BRICK_COLOR_TYPE::MAX);
    const auto passed = std::ranges::count_if(brick.hpRateValue, [&](int bound) { return brick.hp < bound; });
    brick.color = static_cast<BRICK_COLOR_TYPE>((static_cast<int>(shown) + kColors - passed % kColors) % kColors);
}

}  // namespace

void GameBrickManager::ShotBall() {
    ForgetVolley();
    m_isVolleyUndoable = true;
    for (const auto& brick : BoardTiles::All<ColorBrickData>()) m_colorsAtShot.emplace_back(brick, brick->color);
    // A bomb that a booster set off may have touched some already.
    m_untouchedAtShot = BoardTiles::All<GameBuffData>();
    std::erase_if(m_untouchedAtShot, [](const auto& buff) { return buff->isCollision; });
}

void GameBrickManager::ForgetVolley() {
    m_isVolleyUndoable = false;
    Play::m_listPrevRemoveTiles.clear();
    Play::m_listAddtiveLaserBuff.clear();
    m_listLightningTarget.clear();
    m_colorsAtShot.clear();
    m_untouchedAtShot.clear();
    m_openedLocks.clear();
    for (const auto& brick : Play::m_listMissionBrick) brick->prevHp = brick->hp;
}

void GameBrickManager::RestoreStage() {
    if (!m_isVolleyUndoable) return;

    // These go first, since one may stand where a brick is to return.
    for (const auto& laser : Play::m_listAddtiveLaserBuff) RemoveBuffWithEffect(*laser);
    RestoreRemovedTiles();

    for (const auto& lock : m_openedLocks) {
        lock->isLock = true;
        // Calls off a key that is still on its way.
        if (lock->brickItem) lock->brickItem->SetActive(false);
    }
    for (const auto& brick : BoardTiles::All<BaseBrickData>()) brick->hp = brick->prevHp;
    for (const auto& [brick, color] : m_colorsAtShot) RewindColor(*brick, color);
    for (const auto& buff : m_untouchedAtShot) buff->isCollision = false;
    ForgetVolley();

    for (const auto& tile : BoardTiles::All()) SetView(*tile, /*isAppear=*/true);
    SetBuffGateData();
}

void GameBrickManager::RestoreRemovedTiles() {
    for (const auto& tile : Play::m_listPrevRemoveTiles) {
        BoardTiles::Put(tile, tile->posiX, tile->posiY);
        if (auto brick = tile->Share<BaseBrickData>(); brick && brick->type != BRICK_SHAPE::unbreakable) {
            Play::m_listMissionBrick.push_back(std::move(brick));
        }
        if (const auto* buff = tile->As<GameBuffData>()) Controller::Ingame::AddBuffBall(-BallsOf(buff->type));
    }
}
