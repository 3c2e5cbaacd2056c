// Building the model, and how its tiles enter and sink.
#include "playtest/bot/ModelBoard.h"

#include "data/board/BallStock.h"
#include "data/views/BallData.h"
#include "data/views/BrickData.h"
#include "data/views/UserData.h"
#include "stage/board/BoardTiles.h"

namespace {

using Place = ModelTile::Place;

// The board keeps stepping down until a tile has reached this row.
constexpr int kPlayRow = 7;

// Extra records are passed over, as a model tile covers its further cells through its own size.
bool IsBrickOrBuff(const GameTileData* record) {
    return record && !record->As<GameBigExtraData>();
}

}  // namespace

// Makes an empty board with the launcher in the middle. m_grid holds the cells in view, and
// m_queues holds a cell for each column and row of the map. m_grid is sized from m_size, so m_size
// has to be declared before it.
ModelBoard::ModelBoard(int columns, int mapRows, MISSION_TYPE mission, const TableEventMapInfo& room,
                       std::vector<int> wins)
    : m_balls(BallStock::BaseFor(mission)),
      m_launcherX(columns * ConstData::blockGap / 2),
      m_size(columns, Board::RowsFor(columns)),
      m_mapRows(mapRows),
      m_mission(mission),
      m_room(room),
      m_wins(std::move(wins)),
      m_grid(m_size.x * m_size.y, kNoTile),
      m_queues(columns * mapRows, kNoTile),
      m_nextRow(columns) {}

// Builds a level as it stands at the start: the whole map goes into the queues, and then the rows
// in view are filled from them.
ModelBoard::ModelBoard(const TableMap& map, MISSION_TYPE mission, std::vector<int> wins)
    : ModelBoard(map.w, map.h, mission, map.em, std::move(wins)) {
    m_balls += BallStock::EarnedBefore(map.l);
    for (const TableGameBrick& brick : map.br) {
        // Bricks of a kind that the brick data does not know are left out.
        if (const BrickData* kind = Data::Brick::GetBrickData(brick.t)) {
            Enqueue(Add(*BaseBrickData::GetBrickData(*kind, brick)));
        }
    }
    for (const TableGameBuff& buff : map.bu) Enqueue(Add(GameBuffData(buff)));
    // From the bottom up, since the queues hand out the lowest rows of the map first.
    for (int y = 0; y < Rows(); ++y) FillRow(y);
}

// Copies the level in play as it stands now. Tiles on the board are placed where they are, and
// those still to come are queued.
ModelBoard ModelBoard::InPlay(std::vector<int> wins) {
    namespace Ingame = Data::Ingame;
    // The number of rows is taken from the first column, so there has to be at least one.
    const int mapRows = static_cast<int>(Ingame::m_arrayLineTiles.front().arrayTiles.size());
    ModelBoard board(Ingame::mapX, mapRows, Ingame::mission, Ingame::eventMapInfo, std::move(wins));
    board.m_balls +=
        Ingame::addBallWithBuff + Data::User::Saved().additiveBall + Data::Ball::GetSelectBall()->addBallCount;

    // Groups with a brick that has already been on the board and is gone. The count of fired
    // groups is moved along the order as long as the wanted group is among them.
    std::vector<int> fired;
    for (int x = 0; x < board.Columns(); ++x) {
        const GameLineTileData& queue = Ingame::m_arrayLineTiles[x];
        board.m_nextRow[x] = queue.current;
        for (const auto& record : queue.arrayTiles) {
            if (!IsBrickOrBuff(record.get()) || BoardTiles::IsOnBoard(*record)) continue;
            // A record that is not on the board is either still to come, at or above the column's
            // current row, or has been there and is gone.
            if (record->y >= queue.current) {
                board.Enqueue(board.Add(*record));
            } else {
                fired.push_back(ModelTile(*record).Group());
            }
        }
    }
    for (const auto& record : BoardTiles::All()) {
        if (!IsBrickOrBuff(record.get())) continue;
        const int index = board.Add(*record);
        // The upper rows of a tall brick may be still to come.
        if (board.m_tiles[index].size.y > 1) board.Enqueue(index);
        board.Put(index, {record->posiX, record->posiY});
    }
    while (board.WantedGroup() && std::ranges::count(fired, board.WantedGroup()) > 0) ++board.m_groupsFired;
    return board;
}

// Returns an index and not a reference, because adding another tile may move the whole vector.
int ModelBoard::Add(const GameTileData& record) {
    m_bricksLeft += m_tiles.emplace_back(record).IsToBeBroken();
    return static_cast<int>(m_tiles.size()) - 1;
}

// Writes the tile's index into the places of the map that it covers: a tile of 2 by 2 fills four.
// What lies outside the map is cut off. The cell is read as a place in the map, so this has to
// come before Put, which overwrites it with a place on the board.
void ModelBoard::Enqueue(int index) {
    const ModelTile& tile = m_tiles[index];
    for (int y = std::max(tile.cell.y, 0); y < std::min(tile.cell.y + tile.size.y, m_mapRows); ++y) {
        for (int x = std::max(tile.cell.x, 0); x < std::min(tile.cell.x + tile.size.x, Columns()); ++x) {
            m_queues[y * Columns() + x] = index;
        }
    }
}

void ModelBoard::Put(int index, IVec2 cell) {
    ModelTile& tile = m_tiles[index];
    // The old cells are cleared before the new ones are covered. A tall tile that sinks by one row
    // overlaps itself, and clearing afterwards would wipe out part of its new place.
    if (tile.place == Place::OnBoard) Cover(tile, kNoTile);
    tile.place = Place::OnBoard;
    tile.cell = cell;
    Cover(tile, index);
}

void ModelBoard::Cover(const ModelTile& tile, int index) {
    for (int y = tile.cell.y; y < tile.cell.y + tile.size.y; ++y) {
        for (int x = tile.cell.x; x < tile.cell.x + tile.size.x; ++x) {
            // A tall tile that enters in the top row reaches above the grid, and that part is not
            // recorded until it sinks into view.
            if (Contains({x, y})) m_grid[y * Columns() + x] = index;
        }
    }
}

// The tile stays in m_tiles, so that the indices held by the grid and the queues remain valid.
void ModelBoard::Remove(ModelTile& tile) {
    m_bricksLeft -= tile.IsToBeBroken();
    Cover(tile, kNoTile);
    tile.place = Place::Gone;
}

int ModelBoard::HitPointsLeft() const {
    int sum = 0;
    for (const ModelTile& tile : m_tiles) sum += tile.IsToBeBroken() ? tile.hp : 0;
    return sum;
}

// Gives kNoTile both for a gap in the map and for a column that has run out. FillRow tells the two
// apart by m_nextRow.
int ModelBoard::NextInQueue(int x) const {
    return m_nextRow[x] < m_mapRows ? m_queues[m_nextRow[x] * Columns() + x] : kNoTile;
}

// A brick of several columns enters in all of them at once.
bool ModelBoard::MayEnter(IVec2 cell) const {
    const int next = NextInQueue(cell.x);
    // Nothing new has to be placed for a gap or for a tile that has already entered. The column
    // may move on if the cell is free or holds a further part of that same tile.
    if (next == kNoTile || m_tiles[next].place != Place::Queued) return IsFree(cell) || At(cell) == next;
    const ModelTile& tile = m_tiles[next];
    // Each of the brick's columns has to be free in this row and to have come to this brick, or it
    // waits.
    for (int x = tile.cell.x; x < tile.cell.x + tile.size.x; ++x) {
        if (!IsFree({x, cell.y}) || NextInQueue(x) != next) return false;
    }
    return true;
}

// Moves each column's queue on by at most one row.
void ModelBoard::FillRow(int y) {
    for (int x = 0; x < Columns(); ++x) {
        if (m_nextRow[x] == m_mapRows || !MayEnter({x, y})) continue;
        const int next = NextInQueue(x);
        // Put covers all of the tile's columns at once. For a brick in columns 3 and 4 it happens
        // at 3. At 4 the cell already holds that brick, so the queue there just moves on.
        if (next != kNoTile && m_tiles[next].place == Place::Queued) Put(next, {x, y});
        ++m_nextRow[x];
    }
}

// A tile sinks as a whole or not at all, so one blocked column holds up all of it.
bool ModelBoard::MaySink(const ModelTile& tile) const {
    if (!tile.sinks) return false;
    const int below = tile.cell.y - 1;
    // Bricks also keep out of the column and the row beyond the room.
    const auto isWithin = [&](int value, int start) { return value >= start && value <= start + m_room.s + 1; };
    // Buffs pass through the room's cells, so this applies to bricks alone.
    const bool isLevelWithRoom = !tile.IsBuff() && m_room.Exists() && isWithin(below, m_room.y);
    for (int x = tile.cell.x; x < tile.cell.x + tile.size.x; ++x) {
        if (!IsFree({x, below}) || (isLevelWithRoom && isWithin(x, m_room.x))) return false;
    }
    return true;
}

bool ModelBoard::Sink() {
    bool hasMoved = false;
    // From the bottom up, so that a tile has left its cell before the one above it is tried and a
    // whole stack sinks in one pass. Row 0 is left out, as there is nothing below it.
    for (IVec2 cell{0, 1}; cell.y < Rows(); ++cell.y) {
        for (cell.x = 0; cell.x < Columns(); ++cell.x) {
            const int index = At(cell);
            // A tile of several cells is moved from its own cell alone, or it would sink once for
            // each cell that it covers.
            if (index == kNoTile || m_tiles[index].cell != cell || !MaySink(m_tiles[index])) continue;
            Put(index, cell - IVec2(0, 1));
            hasMoved = true;
        }
    }
    return hasMoved;
}

// What follows each step down: the top row is filled from the queues, buffs that have reached the
// bottom row vanish, and shields that alternate are switched. Two steps in one round thus bring a
// shield back to where it was.
void ModelBoard::FinishStep() {
    FillRow(Rows() - 1);
    for (ModelTile& tile : m_tiles) {
        if (tile.place != Place::OnBoard) continue;
        if (tile.IsBuff() && tile.cell.y == 0) Remove(tile);
        const bool alternates = tile.shape == BRICK_SHAPE::open_and_close || tile.shape == BRICK_SHAPE::transparency;
        if (alternates) tile.isShielded = !tile.isShielded;
    }
}

// Both rows are included. Rows beyond the top of the grid are cut off, so a low board can be asked
// about the same rows.
bool ModelBoard::HasTileInRows(int first, int last) const {
    const auto rowStart = [this](int y) { return m_grid.begin() + std::min(y, Rows()) * Columns(); };
    return std::any_of(rowStart(first), rowStart(last + 1), [](int index) { return index != kNoTile; });
}

// Finishes a round and returns the number of steps that the board has taken, which is 0 when the
// level was already decided.
int ModelBoard::EndRound() {
    m_combo = 0;
    m_isRecalled = false;
    m_lightningTargets.clear();
    if (m_verdict != Verdict::Open) return 0;
    // Spent tiles go first, so that others can sink into their cells.
    for (ModelTile& tile : m_tiles) {
        if (tile.isSpent && tile.place == Place::OnBoard) Remove(tile);
    }

    int steps = 0;
    // The result does not matter here, as a round takes one step even when nothing can sink.
    Sink();
    // With the lowest tile in row 9, the first step brings it to 8 and the second to 7. Row 7 is a
    // row of play, so the loop ends with 2 steps. It also ends when nothing can move any further.
    do {
        FinishStep();
        ++steps;
    } while (!HasTileInRows(1, kPlayRow) && Sink());
    // FinishStep has already removed the buffs from row 0, so whatever is left there is a brick
    // that has come through.
    if (HasTileInRows(0, 0)) m_verdict = Verdict::Lost;
    return steps;
}
