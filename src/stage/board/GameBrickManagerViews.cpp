// Gives tiles their views, and takes both off the board.

#include "data/board/Gates.h"
#include "engine/scene/Template.h"
#include "stage/board/BoardTiles.h"
#include "stage/board/GameBrickManager.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/buffs/GameBuffItem.h"

namespace Play = Data::Ingame;

namespace {

// The position is local to the root, so the parent must be set first. Views from the pool arrive
// inactive under the hidden root.
void Place(Node& view, Node* root, int x, int y) {
    if (view.Parent() != root) view.SetParent(root);
    view.SetLocalPosition(Board::PositionOf(x, y));
    view.SetActive(true);
}

void Stow(Node& view, Node* root) {
    view.SetActive(false);
    view.SetParent(root);
}

}  // namespace

// An existing view is kept and given its data again, which lets RestoreStage refresh standing
// bricks. A brick that returns after RemoveBrick has no view and gets a new one.
void GameBrickManager::SetBrick(BaseBrickData& brick, bool isAppear, int rowsAbove) {
    if (!brick.brickItem) brick.brickItem = GameBrickItem::GetGameBrick(brick, m_transRootBlock);
    GameBrickItem& view = *brick.brickItem;
    // Only the view is raised, not the record. With rowsAbove 1, a brick in row 8 is drawn in row
    // 9, and MoveDownBlock slides it into place.
    Place(view.GetNode(), m_transRootBlock, brick.posiX, brick.posiY + rowsAbove);
    view.SetData(brick.Share<BaseBrickData>(), Callback(&GameBrickManager::OnCollisionBrick));
    if (isAppear) view.AppearNewBlock();
}

void GameBrickManager::SetBuff(GameBuffData& buff, int rowsAbove) {
    if (!buff.buffItem) buff.buffItem = GetGameBuff();
    GameBuffItem& view = *buff.buffItem;
    Place(view.GetNode(), m_transRootBlock, buff.posiX, buff.posiY + rowsAbove);
    // A view from the pool last showed another buff, so it must be given this record before use.
    view.SetData(buff.Share<GameBuffData>(), Callback(&GameBrickManager::OnCollisionBuff));
}

void GameBrickManager::SetView(GameTileData& tile, bool isAppear, int rowsAbove) {
    if (auto* brick = tile.As<BaseBrickData>()) SetBrick(*brick, isAppear, rowsAbove);
    if (auto* buff = tile.As<GameBuffData>()) SetBuff(*buff, rowsAbove);
}

// Gives null for a tile without a view, such as a laser whose icon is still flying.
Node* GameBrickManager::ViewOf(const GameTileData& tile) {
    const Component* view = nullptr;
    if (const auto* brick = tile.As<BaseBrickData>()) view = brick->brickItem;
    if (const auto* buff = tile.As<GameBuffData>()) view = buff->buffItem;
    return view ? &view->GetNode() : nullptr;
}

GameBuffItem* GameBrickManager::GetGameBuff() {
    if (m_queueGameBuff.empty()) return Instantiate<GameBuffItem>(m_transRootBlock);
    GameBuffItem* view = m_queueGameBuff.front();
    m_queueGameBuff.pop();
    return view;
}

void GameBrickManager::PoolBuffView(GameBuffItem& view) {
    Stow(view.GetNode(), m_transRootHide);
    m_queueGameBuff.push(&view);
}

// Every gate entry on the board must have its view by now, so callers run SetView first.
void GameBrickManager::SetBuffGateData() {
    for (const auto& buff : BoardTiles::All<GameBuffData>()) {
        if (!IsGateEntry(buff->type)) continue;
        const std::shared_ptr<GameBuffData> exit = BoardTiles::GetGateOut(ExitOf(buff->type));
        // Passing null drops the link to an exit that has left the board.
        buff->buffItem->SetOutTransform(exit ? ViewOf(*exit) : nullptr);
    }
}

void GameBrickManager::RemoveBrick(BaseBrickData& brick) {
    if (Node* view = ViewOf(brick)) {
        Stow(*view, m_transRootHide);
        m_queueDetroyObject.push(view);
    }
    // The queued view is destroyed at the round end, so the record must let go of it now.
    brick.brickItem = nullptr;
    for (const auto [x, y] : BoardCells::Of(brick)) {
        // The list keeps the record alive for the erase below and for an undo. Cells that yield no
        // tile add nothing.
        if (auto tile = BoardTiles::Take(x, y)) Play::m_listPrevRemoveTiles.push_back(std::move(tile));
    }
    std::erase(Play::m_listMissionBrick, brick.Share<BaseBrickData>());
}

// Unlike RemoveBuffWithEffect, this lists the buff for an undo and pools its view without an
// effect.
void GameBrickManager::AddRemoveBuff(GameBuffData& buff) {
    // A second call must stop here, or it would take whatever tile now stands in that cell.
    if (!BoardTiles::IsOnBoard(buff)) return;
    Play::m_listPrevRemoveTiles.push_back(BoardTiles::Take(buff.posiX, buff.posiY));
    if (GameBuffItem* view = std::exchange(buff.buffItem, nullptr)) PoolBuffView(*view);
}

void GameBrickManager::RemoveBuffWithEffect(GameBuffData& buff) {
    if (!BoardTiles::IsOnBoard(buff)) return;
    // The record lets go first, and the view joins the pool only when its effect ends, so no other
    // buff can be given it while it is fading.
    if (GameBuffItem* view = std::exchange(buff.buffItem, nullptr)) {
        view->ShowHideEffect(Callback([this, view] { PoolBuffView(*view); }));
    }
    // The tile is dropped rather than listed, so an undo does not bring it back.
    BoardTiles::Take(buff.posiX, buff.posiY);
}

void GameBrickManager::DestroyRemovedViews() {
    for (; !m_queueDetroyObject.empty(); m_queueDetroyObject.pop()) Destroy(m_queueDetroyObject.front());
}
