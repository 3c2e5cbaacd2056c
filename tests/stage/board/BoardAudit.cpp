/*
 * Cross-checks the several records of one board. BoardAgrees walks the grid and asks FaultOf about
 * each tile, then looks for views without a tile, and last compares the mission list with the
 * bricks still to be broken. It stops at the first disagreement, and its message names it.
 * DescribeBoard turns the state into text, so that two moments can be compared as strings.
 */
#include "stage/board/BoardAudit.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "data/board/BrickKinds.h"
#include "engine/scene/Node.h"
#include "stage/board/BoardTiles.h"
#include "stage/bricks/GameBrickItem.h"
#include "stage/buffs/GameBuffItem.h"

namespace Ingame = Data::Ingame;

namespace {

template <class View>
bool Shows(const Ref<View>& view, const GameTileData& tile) {
    // The link must hold both ways: the tile knows a live, active view, and the view points back
    // to this tile. It must also stand at the cell's position to within 0.001.
    return view && view->IsActive() && view->GetData() == &tile &&
           Length(Vec2(view->GetNode().LocalPosition()) - Board::PositionOf(tile.posiX, tile.posiY)) < 1e-3f;
}

// What is wrong with the tile in that cell, or nothing.
const char* FaultOf(const GameTileData& tile, PositionData cell) {
    if (cell != PositionData{tile.posiX, tile.posiY}) return "believes it is elsewhere";
    // The extra cells of a big brick have no view of their own, so they are judged by their origin
    // and return before the view checks.
    if (const auto* extra = tile.As<GameBigExtraData>()) {
        const BaseBrickData& origin = *extra->originBrickData;
        const bool isAttached =
            extra->posiX - origin.posiX == extra->x - origin.x && extra->posiY - origin.posiY == extra->y - origin.y;
        return BoardTiles::IsOnBoard(origin) && isAttached ? nullptr : "has come off its brick";
    }
    if (const auto* buff = tile.As<GameBuffData>()) return Shows(buff->buffItem, tile) ? nullptr : "is not shown there";

    const auto& brick = *tile.As<BaseBrickData>();
    for (const auto [x, y] : BoardCells::Of(brick)) {
        // Each cell that the brick should cover must lead back to this very object, compared by
        // address.
        if (BoardTiles::BrickAt(x, y).get() != &brick) return "is split or overlapped";
    }
    return Shows(brick.brickItem, tile) ? nullptr : "is not shown there";
}

std::multiset<const BaseBrickData*> BricksLeftToBreak() {
    // A multiset, so that a brick listed twice in the mission differs from one listed once. Order
    // plays no part.
    std::multiset<const BaseBrickData*> bricks;
    const auto add = [&](const std::shared_ptr<GameTileData>& tile) {
        const auto* brick = tile ? tile->As<BaseBrickData>() : nullptr;
        if (brick && brick->type != BRICK_SHAPE::unbreakable) bricks.insert(brick);
    };
    std::ranges::for_each(BoardTiles::All(), add);
    for (const GameLineTileData& queue : Ingame::m_arrayLineTiles) {
        // Entries before `current` are skipped; the rest of each queue still counts as bricks to
        // break.
        std::for_each(queue.arrayTiles.begin() + queue.current, queue.arrayTiles.end(), add);
    }
    return bricks;
}

// The views of tiles that have left the board. A buff's may stay while it fades.
int CountStrayViews(const Node& root) {
    int strays = 0;
    for (const Node* node : root.Children()) {
        // An inactive node hides everything below it, so its whole subtree is passed over.
        if (!node->IsActive()) continue;
        if (const auto* view = node->Get<GameBrickItem>()) {
            // A view is stray if its brick has since been given another view, or if the brick is
            // no longer on the board.
            strays += view->GetData()->brickItem != view || !BoardTiles::IsOnBoard(*view->GetData());
        } else if (const auto* buffView = node->Get<GameBuffItem>()) {
            strays += buffView->GetData()->buffItem != buffView && !buffView->IsFading();
        } else {
            // Only nodes that are neither brick nor buff views are searched further, which finds
            // views at any depth below the stage.
            strays += CountStrayViews(*node);
        }
    }
    return strays;
}

}  // namespace

testing::AssertionResult BoardAgrees(const Node& stage) {
    for (const PositionData cell : BoardCells::ByRows()) {
        const auto& tile = Ingame::m_arrayTiles(cell.x, cell.y);
        // An empty cell gives a null fault and passes.
        if (const char* fault = tile ? FaultOf(*tile, cell) : nullptr) {
            return testing::AssertionFailure() << "the tile in (" << cell.x << ", " << cell.y << ") " << fault;
        }
    }
    if (const int strays = CountStrayViews(stage)) return testing::AssertionFailure() << strays << " views are stray";

    std::multiset<const BaseBrickData*> mission;
    for (const auto& brick : Ingame::m_listMissionBrick) mission.insert(brick.get());
    if (mission != BricksLeftToBreak()) return testing::AssertionFailure() << "the mission list is not the bricks left";
    return testing::AssertionSuccess();
}

std::string DescribeBoard() {
    std::string text = fmt::format("{} balls won\n", Ingame::addBallWithBuff);
    for (const auto& tile : BoardTiles::All()) {
        // The current cell comes first, then the coordinates from the map.
        text += fmt::format("({}, {}) from ({}, {})", tile->posiX, tile->posiY, tile->x, tile->y);
        if (const auto* buff = tile->As<GameBuffData>()) {
            text += fmt::format(" buff {} touched {}", static_cast<int>(buff->type), buff->isCollision);
        } else if (const auto* brick = tile->As<BaseBrickData>()) {
            // Null for bricks of other kinds, which are then described as not locked.
            const auto* normal = brick->As<GameNormalBrickData>();
            text += fmt::format(" hp {} colour {} locked {}", brick->hp,
                                static_cast<int>(BaseBrickData::GetBrickShapeColor(*brick)), normal && normal->isLock);
        }
        text += '\n';
    }
    return text;
}
