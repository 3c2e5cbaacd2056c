// Hits in the model, and what they set off. Missiles, keys and the big bomb act at once.
#include <limits>

#include "data/board/BuffBalls.h"
#include "data/board/GameBuffData.h"
#include "data/board/Gates.h"
#include "playtest/bot/ModelBoard.h"

namespace {

using Place = ModelTile::Place;

// The score of the first break in a combo. Break multiplies it by the combo after counting up, so
// from a combo of 0 three breaks give 10, 20 and 30.
constexpr int kComboScore = 10;
constexpr int kMissiles = 3;
constexpr int kLightningTargets = 5;
constexpr int kFewestNewLasers = 2;
constexpr int kMostNewLasers = 4;
constexpr int kLowestLaserRow = 3;

constexpr int kToTheEdge = std::numeric_limits<int>::max();
// The spans below are cut from this by position, so the order must stay: two along the row, two
// along the column, then four diagonals.
constexpr IVec2 kWays[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr std::span<const IVec2> kAllRound = kWays;
constexpr auto kRow = kAllRound.first(2);
constexpr auto kColumn = kAllRound.subspan(2, 2);
constexpr auto kCross = kAllRound.first(4);
constexpr auto kDiagonals = kAllRound.last(4);

}  // namespace

/// Acts once on each tile that lies one of those ways.
template <class Act>
void ModelBoard::Sweep(IVec2 from, std::span<const IVec2> ways, int reach, Act act) {
    // Tiles do not stop a sweep. It goes on to its reach or the edge, and reads the grid anew at
    // each step, since `act` may change the board.
    for (const IVec2 way : ways) {
        int last = kNoTile;
        for (int step = 1; step <= reach && Contains(from + way * step); ++step) {
            const int index = At(from + way * step);
            // A tile of several cells turns up on steps in a row: indices 7, 7, 9 act once on 7
            // and once on 9.
            if (std::exchange(last, index) != index && index != kNoTile) act(index);
        }
    }
}

void ModelBoard::Touch(int index) {
    m_tiles[index].IsBuff() ? TouchBuff(index) : Hit(index);
}

void ModelBoard::Hit(int index) {
    ModelTile& brick = m_tiles[index];
    // Also lets callers pass indices chosen earlier, whose tile may have gone since.
    if (!brick.TakesDamage()) return;
    if (--brick.hp <= 0) return Break(index);
    // Only a hit that the brick survives strikes lightning; the last one goes to Break instead.
    if (brick.event == BRICK_EVENT_TYPE::lightning) StrikeLightning();
}

void ModelBoard::Break(int index) {
    // Removed before its effects, so that a chain of blasts does not come back to this brick.
    Remove(m_tiles[index]);
    m_score += kComboScore * ++m_combo;
    // A copy, since new lasers move the tiles in memory.
    SetOff(ModelTile(m_tiles[index]));

    const bool isWonByBreaking = m_mission == MISSION_TYPE::BRICK || m_mission == MISSION_TYPE::DYNAMITE;
    if (isWonByBreaking && m_bricksLeft == 0) {
        m_verdict = Verdict::Cleared;
        m_isRecalled = true;
    }
}

void ModelBoard::SetOff(const ModelTile& brick) {
    // A brick of a group does nothing else: its event is the group.
    if (brick.Group()) return Fire(brick.Group());
    if (brick.shape == BRICK_SHAPE::bomb) {
        // Goes by index and asks for the size each time, since a break may add lasers to the
        // tiles. Unlike a blast, this breaks shielded bricks too.
        for (int index = 0; index < std::ssize(m_tiles); ++index) {
            if (m_tiles[index].place == Place::OnBoard && m_tiles[index].IsToBeBroken()) Break(index);
        }
    }

    // Breaks a brick outright, whatever its hit points, where the laser buffs take one at a time
    // through Hit. Buffs in the way are set off.
    const auto blast = [this](int index) {
        if (m_tiles[index].IsBuff()) return TouchBuff(index);
        if (m_tiles[index].TakesDamage()) Break(index);
    };
    using enum BRICK_EVENT_TYPE;
    switch (brick.event) {
        case bomb: return Sweep(brick.cell, kAllRound, 1, blast);
        case bomb_left_right: return Sweep(brick.cell, kRow, kToTheEdge, blast);
        case bomb_up_down: return Sweep(brick.cell, kColumn, kToTheEdge, blast);
        case bomb_4direction: return Sweep(brick.cell, kCross, kToTheEdge, blast);
        case bomb_x: return Sweep(brick.cell, kDiagonals, kToTheEdge, blast);
        case laser: return ScatterLasers();
        case missile:
            for (const int target : RandomTargets(kMissiles)) blast(target);
            return;
        case key:
            for (ModelTile& tile : m_tiles) {
                // A lock that is still queued keeps its shield.
                if (tile.event == locks && tile.place == Place::OnBoard) tile.isShielded = false;
            }
            m_isRecalled = true;
            return;
        default: return;
    }
}

void ModelBoard::Fire(int group) {
    // The room needs time between two groups.
    const bool isTooSoon = std::exchange(m_isRecalled, true);
    // With wins {2, 1, 3} and 2 fired, another 2 changes nothing, while 3 loses. So does 1 as long
    // as a recall stands, be it from 2 or from a key.
    const auto fired = std::span(m_wins).first(m_groupsFired);
    if (std::ranges::count(fired, group) > 0 || m_verdict == Verdict::Lost) return;
    if (group != WantedGroup() || isTooSoon) {
        m_verdict = Verdict::Lost;
    } else if (++m_groupsFired == std::ssize(m_wins)) {
        m_verdict = Verdict::Cleared;
    }
}

void ModelBoard::TouchBuff(int index) {
    using enum BUFF_TYPE;
    ModelTile& tile = m_tiles[index];
    tile.isSpent = !IsGate(tile.buff);
    m_balls += BallsOf(tile.buff);
    // These go at once. Other buffs stay on the board, so further balls can set them off again in
    // this round.
    if (BallsOf(tile.buff) > 0 || tile.buff == SPLASH_ENERGY) return Remove(tile);

    const auto hit = [this](int target) { Hit(target); };
    // `tile` must not be read once a sweep has begun: a hit may set off new lasers, which move the
    // tiles. The cell is passed by value.
    switch (tile.buff) {
        case LASER_UPDOWN: return Sweep(tile.cell, kColumn, kToTheEdge, hit);
        case LASER_LEFTRIGHT: return Sweep(tile.cell, kRow, kToTheEdge, hit);
        case LASER_CROSS: return Sweep(tile.cell, kCross, kToTheEdge, hit);
        case LASER_X: return Sweep(tile.cell, kDiagonals, kToTheEdge, hit);
        case LASER_CIRCLE: return Sweep(tile.cell, kAllRound, 1, hit);
        default: return;
    }
}

std::vector<int> ModelBoard::RandomTargets(int count) {
    std::vector<int> targets;
    for (int index = 0; index < std::ssize(m_tiles); ++index) {
        const ModelTile& tile = m_tiles[index];
        const bool isPlain = tile.shape <= BRICK_SHAPE::circle && tile.size == IVec2(1);
        // Without lightning bricks among the targets, a strike cannot hit one and start itself
        // again.
        if (isPlain && tile.TakesDamage() && tile.event != BRICK_EVENT_TYPE::lightning) targets.push_back(index);
    }
    // Drops random entries until `count` are left, filling each hole with the last one, so no
    // target comes twice. With 7 candidates and 5 wanted it draws twice; with 5 or fewer, all are
    // taken.
    for (auto size = static_cast<int>(targets.size()); size > count; --size) {
        targets[m_random.Range(0, size)] = targets.back();
        targets.pop_back();
    }
    return targets;
}

void ModelBoard::StrikeLightning() {
    const auto isGone = [this](int index) { return m_tiles[index].place == Place::Gone; };
    // The same targets are struck again until one of them has gone; then the whole set is drawn
    // anew.
    if (m_lightningTargets.empty() || std::ranges::any_of(m_lightningTargets, isGone)) {
        m_lightningTargets = RandomTargets(kLightningTargets);
    }
    // A copy, since a hit can set off a chain that strikes again and replaces the list.
    for (const int target : std::vector(m_lightningTargets)) Hit(target);
}

// Anywhere that is free, where the game looks for a cell from which the laser would hit something.
void ModelBoard::ScatterLasers() {
    std::vector<IVec2> cells;
    for (IVec2 cell{0, kLowestLaserRow}; cell.y < Rows(); ++cell.y) {
        for (cell.x = 0; cell.x < Columns(); ++cell.x) {
            if (IsFree(cell)) cells.push_back(cell);
        }
    }
    // Two to four, or fewer when the free cells run out.
    for (int count = m_random.Range(kFewestNewLasers, kMostNewLasers + 1); count > 0 && !cells.empty(); --count) {
        const auto cell = cells.begin() + m_random.Range(0, static_cast<int>(cells.size()));
        const int type =
            m_random.Range(static_cast<int>(BUFF_TYPE::LASER_UPDOWN), static_cast<int>(BUFF_TYPE::LASER_X) + 1);
        Put(Add(GameBuffData(cell->x, cell->y, static_cast<BUFF_TYPE>(type))), *cell);
        // Each cell is used once. This comes last, as it invalidates `cell`.
        cells.erase(cell);
    }
}
