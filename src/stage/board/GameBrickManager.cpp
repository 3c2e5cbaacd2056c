// The start and the end of a stage.

#include "stage/board/GameBrickManager.h"

#include "data/board/BrickKinds.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "shell/sound/SoundManager.h"
#include "stage/board/BoardDescent.h"
#include "stage/board/BoardTiles.h"
#include "stage/bricks/GameBombBrick.h"
#include "stage/bricks/GameGuardBrick.h"
#include "stage/effects/GameEffectManager.h"
#include "util/Move.h"

REGISTER_COMPONENT(GameBrickManager, m_transRootBlock, m_transRootMap, m_transRootHide, m_effectManager);

namespace Play = Data::Ingame;

namespace {

constexpr float kDropHeight = 8;
constexpr float kDropSeconds = 0.7f;
constexpr float kSecondsBetweenColumns = 0.02f;
constexpr float kSecondsBetweenTiles = 0.05f;
constexpr int kLandingsPerSound = 7;

constexpr int kFailRow = 0;

// Looks for bricks by their own cell, so a big brick counts in its lowest row only.
bool HasBrick(int row) {
    return !BoardTiles::In<BaseBrickData>(BoardCells::Row(row)).empty();
}

}  // namespace

void GameBrickManager::Init(ExplosionCallback actionExplosionBrick, BuffCallback actionCollisionBuff) {
    m_actionExplosionBrick = std::move(actionExplosionBrick);
    m_actionCollisionBuff = std::move(actionCollisionBuff);
    m_transRootMap->SetScale(Board::ScaleFor(Play::mapX));

    // Less than half the width: a board 9 wide gets 4 guards and one 8 wide gets 3, so a gap is
    // left whichever side they stand on.
    m_arrayGuardBricks.resize((Play::mapX - 1) / 2);
    for (GameGuardBrick*& guard : m_arrayGuardBricks) {
        guard = Instantiate<GameGuardBrick>(m_transRootBlock);
        guard->SetData(/*isActive=*/false, /*isAnimate=*/false);
    }

    ForgetVolley();
    // Each call takes at most one place from each queue, so rows must be filled from the bottom up
    // to keep the queue order.
    for (int y = 0; y < Play::mapY; ++y) BoardDescent::SetBlockData(y);
}

// The columns overlap, as each is started without waiting for the last. The count cannot touch
// zero between two tiles, because the next starts 0.05 s later while a drop takes 0.7 s. The buff
// gates are set up only once everything has landed.
Routine GameBrickManager::SetFirstBrick() {
    m_brickAppearEffectCount = 0;
    for (int x = 0; x < Play::mapX; ++x) {
        Start(SetFirstLineBrick(x));
        co_await Seconds(kSecondsBetweenColumns);
    }
    while (m_brickAppearEffectCount > 0) co_await NextFrame();
    SetBuffGateData();
}

Routine GameBrickManager::SetFirstLineBrick(int x) {
    const auto tiles = BoardTiles::In(BoardCells::Column(x));
    for (const auto& tile : tiles) {
        // This places the view at its cell, which is then read back as the end point of the drop.
        SetView(*tile, /*isAppear=*/false);
        Node* view = ViewOf(*tile);
        if (!view) continue;
        ++m_brickAppearEffectCount;
        const Vec3 cell = view->LocalPosition();
        Start(Util::Move::MoveByTime(view, cell + Vec3(0, kDropHeight, 0), cell, /*isWorld=*/false, kDropSeconds,
                                     EASING_TYPE::linear, [this] { BrickAppearEnd(); }));
        co_await Seconds(kSecondsBetweenTiles);
    }
}

void GameBrickManager::BrickAppearEnd() {
    --m_brickAppearEffectCount;
    // One landing in seven is heard: from a count of 0, twenty landings give two sounds.
    m_brickSoundCount = (m_brickSoundCount + 1) % kLandingsPerSound;
    if (m_brickSoundCount == 0) PlayEffectSound(SOUND_EFFECT_TYPE::BrickDown);
}

Routine GameBrickManager::ShowBombBrickEffect(Action onComplete) {
    // The list holds the bombs alive while the routine waits between them.
    const auto bombs = BoardTiles::All<GameBombBrickData>();
    for (const auto& bomb : bombs) {
        if (auto* view = dynamic_cast<GameBombBrick*>(bomb->brickItem.Get())) co_await view->ShowFirstEffect();
        // Called even for a bomb whose view is missing or of another class, so the number of calls
        // matches the number of bombs.
        Call(onComplete);
    }
}

void GameBrickManager::Release() {
    // The ready screen may build the next board while this scene is still up.
    m_roundEnd.Stop();
    DestroyRemovedViews();
}

bool GameBrickManager::IsClear() const {
    // In any other mission an empty brick list does not end the stage.
    const bool isWonByBreaking = Play::mission == MISSION_TYPE::BRICK || Play::mission == MISSION_TYPE::DYNAMITE;
    return isWonByBreaking && Play::m_listMissionBrick.empty();
}

bool GameBrickManager::IsDie() const {
    return HasBrick(kFailRow);
}

bool GameBrickManager::IsAlertDie() const {
    return HasBrick(kFailRow + 1);
}
