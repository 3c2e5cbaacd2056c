// The round end: the board moves down and is refilled from the top.

#include "data/controllers/IngameController.h"
#include "shell/sound/SoundManager.h"
#include "stage/board/BoardDescent.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/buffs/GameBuffItem.h"
#include "util/Move.h"

namespace Play = Data::Ingame;

namespace {

constexpr float kBuffFadeSeconds = 0.3f;
constexpr float kStepSeconds = 0.3f;
// The board keeps stepping down until a tile has reached this row.
constexpr int kPlayRow = 7;

bool IsLowerBoardEmpty() {
    return BoardTiles::In(BoardCells::Rows(1, kPlayRow)).empty();
}

void ChangeRound(GameTileData& tile) {
    if (auto* brick = tile.As<BaseBrickData>(); brick && brick->brickItem) brick->brickItem->SetNextRound();
    if (auto* buff = tile.As<GameBuffData>(); buff && buff->buffItem) buff->buffItem->SetNextRound();
}

Routine MoveBlock(std::shared_ptr<GameTileData> tile, Node* view) {
    const Vec3 from = view->LocalPosition();
    const Vec3 to(Board::PositionOf(tile->posiX, tile->posiY), from.z);
    co_await Util::Move::MoveByTime(view, from, to, /*isWorld=*/false, kStepSeconds, EASING_TYPE::easeOutBack);
    ChangeRound(*tile);
}

}  // namespace

void GameBrickManager::SetNextRound() {
    if (m_roundEnd) return;
    ForgetVolley();
    DestroyRemovedViews();
    SetGuardBrick(/*isRight=*/false, /*isActive=*/false, /*isAnimate=*/true);
    m_roundEnd = Start(WaitArriveBall());
}

Routine GameBrickManager::WaitArriveBall() {
    if (RemoveTouchedBuffs()) co_await Seconds(kBuffFadeSeconds);

    BoardDescent::MoveDownBlockData();
    do {
        co_await FinishStep();
    } while (IsLowerBoardEmpty() && !IsClear() && BoardDescent::MoveDownBlockData());

    Controller::Ingame::ChangeState(GAME_STATE::CHECK);
}

bool GameBrickManager::RemoveTouchedBuffs() {
    auto buffs = BoardTiles::In<GameBuffData>(BoardCells::ByRows());
    std::erase_if(buffs, [](const auto& buff) { return !buff->isCollision; });
    for (const auto& buff : buffs) RemoveBuffWithEffect(*buff);
    return !buffs.empty();
}

Routine GameBrickManager::FinishStep() {
    CreateNewTopBlock();
    RemoveEndlineBuff();
    // Only now, or an entry would lead to an exit that has just gone over the end line.
    SetBuffGateData();
    co_await MoveDownBlock();
}

void GameBrickManager::CreateNewTopBlock() {
    const int topRow = Play::mapY - 1;
    BoardDescent::SetBlockData(topRow);
    for (const auto& tile : BoardTiles::In(BoardCells::Row(topRow))) {
        if (!ViewOf(*tile)) SetView(*tile, /*isAppear=*/true, /*rowsAbove=*/1);
    }
}

void GameBrickManager::RemoveEndlineBuff() {
    for (const auto& buff : BoardTiles::In<GameBuffData>(BoardCells::Row(0))) RemoveBuffWithEffect(*buff);
}

Routine GameBrickManager::MoveDownBlock() {
    // All the moves take equally long, so the last to start is the last to end.
    RoutineHandle lastMove;
    for (const auto& tile : BoardTiles::In(BoardCells::ByRows())) {
        if (Node* view = ViewOf(*tile)) lastMove = Start(MoveBlock(tile, view));
    }
    PlayEffectSound(SOUND_EFFECT_TYPE::BrickDown);
    // Even an empty board takes a frame, or the next round would begin before the stage has closed this one.
    co_await NextFrame();
    co_await lastMove;
}
