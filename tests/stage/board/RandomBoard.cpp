/*
 * Draws a random level map row by row, from a random start row up into the queued rows. One roll
 * for each cell decides between brick, buff and nothing, and claim keeps pieces from overlapping.
 * All chance comes from the generator passed in, so a seed repeats its map, and one more draw
 * changes what follows.
 */
#include "stage/board/RandomBoard.h"

#include <set>

#include "data/board/Board.h"

namespace {

constexpr int kLowestRow = 3;
constexpr int kQueuedRows = 10;
constexpr float kBuffShare = 0.1f;
constexpr int kMostHp = 12;

// Range leaves out its upper end, hence the + 1. The enum's values must run from 0 without gaps.
template <class Enum>
Enum AnyUpTo(Enum last, RandomGenerator& random) {
    return static_cast<Enum>(random.Range(0, static_cast<int>(last) + 1));
}

TableGameBrick RandomBrick(int x, int y, RandomGenerator& random) {
    using enum BRICK_SHAPE;
    TableGameBrick brick{.x = x, .y = y, .hp = random.Range(1, kMostHp + 1), .w = 1, .h = 1};
    brick.t = random.Value() < 0.55f ? square : AnyUpTo(tele, random);
    brick.c = AnyUpTo(BRICK_COLOR_TYPE::yellow, random);
    brick.e = BRICK_EVENT_TYPE::NONE;
    if (brick.t == triangle || brick.t == regular_triangle || brick.t == tele) {
        brick.r = AnyUpTo(BRICK_ROTATION_TYPE::ROTATION_270, random);
    }

    const bool isTrigger = brick.t >= event_1 && brick.t <= event_3;
    if (isTrigger) {
        // Both enums must list their three values in the same order: event_2 gives group 1 and so
        // the event right after event_a.
        const int group = static_cast<int>(brick.t) - static_cast<int>(event_1);
        brick.e = static_cast<BRICK_EVENT_TYPE>(static_cast<int>(BRICK_EVENT_TYPE::event_a) + group);
    }
    // The big bomb takes the whole board with it, so it holds out longer.
    if (brick.t == bomb) brick.hp *= 4;

    if (isTrigger || brick.t == bomb || (brick.t == square && random.Value() < 0.1f)) {
        brick.w = random.Range(1, 4);
        brick.h = random.Range(1, 4);
    } else if (brick.t == square && random.Value() < 0.6f) {
        brick.e = AnyUpTo(BRICK_EVENT_TYPE::saw_left, random);
    }
    return brick;
}

}  // namespace

TestMap RandomBoard(int columns, RandomGenerator& random) {
    TestMap map(columns, Board::RowsFor(columns) + kQueuedRows);
    std::set<std::pair<int, int>> taken;
    const auto claim = [&](int left, int bottom, int width, int height) {
        // Cells are gathered apart and merged only when all are free, so a piece that does not fit
        // takes none. One that is three wide at x = 7 on nine columns fails at 9.
        std::set<std::pair<int, int>> cells;
        for (int x = left; x < left + width; ++x) {
            for (int y = bottom; y < bottom + height; ++y) {
                if (x >= map.w || y >= map.h || taken.contains({x, y})) return false;
                cells.insert({x, y});
            }
        }
        taken.merge(cells);
        return true;
    };

    const float brickShare = random.Range(0.1f, 0.45f);
    for (int y = random.Range(kLowestRow, Board::RowsFor(columns) - 2); y < map.h; ++y) {
        for (int x = 0; x < columns; ++x) {
            const float roll = random.Value();
            // With a share of 0.3, rolls below 0.3 try a brick, those below 0.4 a buff, and the
            // rest leave the cell empty.
            if (roll < brickShare) {
                const TableGameBrick brick = RandomBrick(x, y, random);
                if (claim(x, y, brick.w, brick.h)) map.br.push_back(brick);
            } else if (roll < brickShare + kBuffShare && claim(x, y, 1, 1)) {
                map.Buff(x, y, AnyUpTo(BUFF_TYPE::GATE_03_EXIT, random));
            }
        }
    }
    return map;
}
