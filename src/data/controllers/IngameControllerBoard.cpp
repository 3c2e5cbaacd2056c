// The half of Controller::Ingame that turns a level map into board records.

#include "data/board/Board.h"
#include "data/board/BrickKinds.h"
#include "data/board/Scoring.h"
#include "data/controllers/IngameController.h"
#include "data/views/BrickData.h"
#include "engine/core/Log.h"

namespace Controller::Ingame {

namespace Play = Data::Ingame;

namespace {

// Of the score for breaking every brick in one volley.
constexpr float kThreeStarShare = 0.1f;
constexpr float kTwoStarShare = 0.05f;

constexpr const char* kOutside = "it is not wholly inside the map";

// Compares by enumerator order, so a kind added outside the two ends given here is refused as
// unknown until those ends move.
template <class Enum>
bool IsBetween(Enum value, Enum first, Enum last) {
    return value >= first && value <= last;
}

// Subtracts from the sizes instead of adding to x and y, so a huge coordinate cannot overflow.
// With at least one cell asked for, an x past the last column fails the first comparison, before
// that column is read. Only the height of column x is checked, as SetBlockData gives the columns
// equal heights.
bool IsInQueues(int x, int y, IVec2 cells = IVec2(1)) {
    return x >= 0 && y >= 0 && cells.x <= std::ssize(Play::m_arrayLineTiles) - x &&
           cells.y <= std::ssize(Play::m_arrayLineTiles[x].arrayTiles) - y;
}

// A brick that another entry lands on goes as a whole: it could never be broken otherwise.
void Vacate(int x, int y) {
    const std::shared_ptr<GameTileData> tile = Play::m_arrayLineTiles[x].arrayTiles[y];
    const auto* extra = tile ? tile->As<GameBigExtraData>() : nullptr;
    // An extra cell leads to the brick it belongs to. A buff gives null here, and Enqueue simply
    // overwrites it.
    const auto brick = extra ? extra->originBrickData : std::dynamic_pointer_cast<BaseBrickData>(tile);
    if (!brick) return;
    std::erase(Play::m_listMissionBrick, brick);
    // FaultOf let the brick in only when its whole rectangle fitted, so these cells exist. A brick
    // of 2 by 2 cells at (3, 4) clears rows 4 and 5 of columns 3 and 4.
    for (int column = brick->x; column < brick->x + brick->Cells().x; ++column) {
        std::fill_n(Play::m_arrayLineTiles[column].arrayTiles.begin() + brick->y, brick->Cells().y, nullptr);
    }
}

void Enqueue(const std::shared_ptr<GameTileData>& tile) {
    Vacate(tile->x, tile->y);
    Play::m_arrayLineTiles[tile->x].arrayTiles[tile->y] = tile;
}

// Why the brick made from `entry` cannot go on the board, or nothing.
const char* FaultOf(const BaseBrickData* brick, const TableGameBrick& entry) {
    if (!brick) return "there is no such shape";
    const IVec2 cells = brick->Cells();
    // Must come before IsInQueues, which would accept a width of zero just past the last column
    // and then read that column.
    if (cells.x < 1 || cells.y < 1) return "it has no size";
    if (entry.hp < 0) return "its hit points are negative";
    if (!IsInQueues(brick->x, brick->y, cells)) return kOutside;
    if (brick->As<GameBigBrickData>() && brick->type != BRICK_SHAPE::square) {
        return "only the square shape comes in several cells";
    }
    if (brick->As<ColorBrickData>() && !IsBetween(entry.c, BRICK_COLOR_TYPE::blue, BRICK_COLOR_TYPE::yellow)) {
        return "there is no such colour";
    }
    // Only the kinds that turn read their rotation; on the others a stray one is harmless.
    const bool turns = brick->As<GameNormalBrickData>() || brick->As<GameTeleportBrickData>();
    if (turns && !IsBetween(entry.r, BRICK_ROTATION_TYPE::ROTATION_0, BRICK_ROTATION_TYPE::ROTATION_270)) {
        return "there is no such rotation";
    }
    if (!IsBetween(brick->eventType, BRICK_EVENT_TYPE::NONE, BRICK_EVENT_TYPE::saw_left)) {
        return "there is no such event";
    }
    return nullptr;
}

const char* FaultOf(const TableGameBuff& entry) {
    if (!IsInQueues(entry.x, entry.y)) return kOutside;
    if (!IsBetween(entry.buff, BUFF_TYPE::ADD_BALL_1, BUFF_TYPE::GATE_03_EXIT)) return "there is no such buff";
    return nullptr;
}

void LogSkipped(const char* what, int x, int y, const char* fault) {
    Log::Error("{}: skipped the {} at ({}, {}): {}", Table::Map::PathOf(Play::level), what, x, y, fault);
}

void AddBrick(const TableGameBrick& entry) {
    const BrickData* shape = Data::Brick::GetBrickData(entry.t);
    const std::shared_ptr<BaseBrickData> brick = shape ? BaseBrickData::GetBrickData(*shape, entry) : nullptr;
    // Checked before Enqueue, so that a refused entry does not push out a brick already placed.
    if (const char* fault = FaultOf(brick.get(), entry)) return LogSkipped("brick", entry.x, entry.y, fault);

    Enqueue(brick);
    CreateBigBrickData(brick);
    // An unbreakable brick stays out of the mission list, and so out of the star scores.
    if (brick->type != BRICK_SHAPE::unbreakable) Play::m_listMissionBrick.push_back(brick);
}

void AddBuff(const TableGameBuff& entry) {
    if (const char* fault = FaultOf(entry)) return LogSkipped("buff", entry.x, entry.y, fault);
    Enqueue(std::make_shared<GameBuffData>(entry));
}

}  // namespace

// The queues are built first because IsInQueues measures the entries against them. Where two
// entries meet the later one wins, and buffs come after bricks: a buff on any cell of a big brick
// removes the whole brick.
void SetBlockData(const TableMap& tableMap) {
    Play::m_listMissionBrick.clear();
    Play::m_arrayLineTiles.assign(Play::mapX, GameLineTileData(tableMap.h));
    Play::m_arrayTiles = TileGrid(Play::mapX, Play::mapY);
    for (const TableGameBrick& entry : tableMap.br) AddBrick(entry);
    for (const TableGameBuff& entry : tableMap.bu) AddBuff(entry);
}

// Call this once per brick, after its origin is queued: on a second pass Vacate would reach the
// brick through its own extra cell and remove it.
void CreateBigBrickData(const std::shared_ptr<BaseBrickData>& brickData) {
    if (!brickData) return;
    const IVec2 cells = brickData->Cells();
    for (int x = brickData->x; x < brickData->x + cells.x; ++x) {
        for (int y = brickData->y; y < brickData->y + cells.y; ++y) {
            const bool isOrigin = x == brickData->x && y == brickData->y;
            if (!isOrigin && IsInQueues(x, y)) Enqueue(std::make_shared<GameBigExtraData>(x, y, brickData));
        }
    }
}

void SetScoreStarPoint() {
    // A double keeps the product from overflowing an integer. The nth brick of the volley counts n
    // times, so 10 bricks make 55 times kScorePerCombo; three stars then take 5.5 times and two
    // stars 2.75 times that constant, before rounding.
    const auto bricks = static_cast<double>(Play::m_listMissionBrick.size());
    const auto bestScore = static_cast<float>(kScorePerCombo * bricks * (bricks + 1) / 2);
    Play::maxStarScore = Board::RoundHalfToEven(bestScore * kThreeStarShare);
    Play::secondStarScore = Board::RoundHalfToEven(bestScore * kTwoStarShare);
}

}  // namespace Controller::Ingame
