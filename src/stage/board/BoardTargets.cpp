/*
 * Decides which bricks can be damaged and picks targets and laser cells at random. Two views of a
 * big brick are in use here: the IsBlock tests see it in each cell it covers, while the brick
 * lists find it only through its own cell. Nothing here changes the board, so the answers hold
 * only until the next hit.
 */
#include "stage/board/BoardTargets.h"

#include <algorithm>

#include "data/board/BrickKinds.h"
#include "engine/core/Random.h"
#include "stage/board/BoardTiles.h"

namespace BoardTargets {

namespace {

constexpr int kLowestLaserRow = 3;

bool IsAnyBlockIn(const Cells& cells) {
    return std::ranges::any_of(cells, [](PositionData cell) { return IsBlock(cell.x, cell.y); });
}

bool WouldHit(BUFF_TYPE laser, int x, int y) {
    switch (laser) {
        case BUFF_TYPE::LASER_UPDOWN: return IsAnyBlockVertical(x, y);
        case BUFF_TYPE::LASER_LEFTRIGHT: return IsAnyBlockHorizontal(x, y);
        // A cross must find a brick along both of its lines, not just one.
        case BUFF_TYPE::LASER_CROSS: return IsAnyBlockVertical(x, y) && IsAnyBlockHorizontal(x, y);
        case BUFF_TYPE::LASER_X: return IsAnyBlockX(x, y);
        default: return true;
    }
}

}  // namespace

// The first kind that matches decides alone; the shape counts only for a brick that is none of
// these three.
bool IsShielded(const BaseBrickData& brick) {
    if (const auto* normal = brick.As<GameNormalBrickData>()) return normal->isLock;
    if (const auto* shutter = brick.As<GameOpenCloseBrickData>()) return !shutter->isOpen;
    if (const auto* ghost = brick.As<GameTransparentBrickData>()) return ghost->isTransparent;
    return brick.type == BRICK_SHAPE::unbreakable;
}

bool IsEnableReduceHp(const BaseBrickData& brick) {
    // A brick without a view is refused too, which lets the damage code use `brickItem` after this
    // test without one of its own.
    return !IsShielded(brick) && BoardTiles::IsOnBoard(brick) && brick.brickItem;
}

std::vector<std::shared_ptr<BaseBrickData>> BreakableIn(const Cells& cells) {
    auto bricks = BoardTiles::In<BaseBrickData>(cells);
    // Locked, shut and faded bricks stay in the list, since force breaks them.
    std::erase_if(bricks, [](const auto& brick) { return brick->type == BRICK_SHAPE::unbreakable; });
    return bricks;
}

std::vector<std::shared_ptr<BaseBrickData>> GetRandomBrick(int count, int exceptPosiX, int exceptPosiY) {
    std::vector<std::shared_ptr<BaseBrickData>> targets;
    for (const auto& brick : BoardTiles::All<GameNormalBrickData>()) {
        if (brick->posiX == exceptPosiX && brick->posiY == exceptPosiY) continue;
        if (brick->eventType != BRICK_EVENT_TYPE::lightning && IsEnableReduceHp(*brick)) targets.push_back(brick);
    }
    // Dropping random entries keeps the rest in grid order. With 5 candidates and a count of 3,
    // one of 5 goes, then one of 4. A count above the number of candidates returns them all.
    for (auto size = static_cast<int>(targets.size()); size > count; --size) {
        targets.erase(targets.begin() + Random::Range(0, size));
    }
    return targets;
}

std::optional<PositionData> PickLaserCell(BUFF_TYPE type) {
    Cells cells = GetEmptyTile();
    std::erase_if(cells, [type](PositionData cell) { return !WouldHit(type, cell.x, cell.y); });
    // When no free cell would hit anything, any free cell will do.
    if (cells.empty()) cells = GetEmptyTile();
    if (cells.empty()) return std::nullopt;
    // The last cell, the highest on the right, is taken only when there is no other.
    return cells[Random::Range(0, static_cast<int>(cells.size()) - 1)];
}

Cells GetEmptyTile() {
    Cells cells = BoardCells::Rows(kLowestLaserRow, Data::Ingame::mapY - 1);
    std::erase_if(cells, [](PositionData cell) { return !BoardTiles::IsEmpty(cell.x, cell.y); });
    return cells;
}

bool IsBlock(int x, int y) {
    return BoardTiles::BrickAt(x, y) != nullptr;
}

bool IsAnyBlockVertical(int targetX, int targetY) {
    return IsAnyBlockIn(BoardCells::Vertical(targetX, targetY));
}

bool IsAnyBlockHorizontal(int targetX, int targetY) {
    return IsAnyBlockIn(BoardCells::Horizontal(targetX, targetY));
}

bool IsAnyBlockX(int targetX, int targetY) {
    return IsAnyBlockIn(BoardCells::Diagonals(targetX, targetY));
}

}  // namespace BoardTargets
