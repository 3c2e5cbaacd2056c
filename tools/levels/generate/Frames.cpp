/*
 * Decorates levels with bricks from the stock's trims, in colours that the level uses least.
 * PickTrim chooses and recolours a trim for both entry points: Surround fills the free cells of a
 * level in a random style, and Band returns a separate strip of the same width. What they add is
 * laid out by distance from the nearer wall.
 */
#include "levels/generate/Frames.h"

#include <array>

#include "data/board/Board.h"
#include "levels/generate/Deck.h"

namespace {

enum class Style { Pillars, Arch, Cameo, Spandrels, Stars, Count };

constexpr int kColours = static_cast<int>(BRICK_COLOR_TYPE::MAX);
constexpr float kSceneryToughness = 0.6f;
// A stray brick by the wall must not be what loses the level.
constexpr int kLowestRow = 8;

/// How many bricks of one sketch share their colour with how many of the other.
int Clash(const Sketch& a, const Sketch& b) {
    // Counts pairs: 5 red and 2 blue bricks against 3 red and 1 blue give 5 * 3 + 2 * 1 = 17.
    std::array<int, kColours> used{};
    for (const IVec2 cell : a.Cells()) used[static_cast<int>(a.At(cell).color)] += a.At(cell).isBrick;
    int clash = 0;
    for (const IVec2 cell : b.Cells()) clash += b.At(cell).isBrick * used[static_cast<int>(b.At(cell).color)];
    return clash;
}

Tile FirstBrick(const Sketch& trim) {
    return {.isBrick = true, .color = trim.At({0, trim.Height() - 1}).color, .toughness = kSceneryToughness};
}

/// Marks the bricks that have two open sides next to each other. A wall counts as closed.
void RoundOuterCorners(Sketch& sketch) {
    const auto isOpen = [&](IVec2 cell) { return cell.x >= 0 && cell.x < sketch.Width() && !sketch.At(cell).isBrick; };
    for (const IVec2 cell : sketch.Cells()) {
        // One open side in each direction is enough, since any such two sides meet at a corner.
        const int across = isOpen(cell + IVec2(1, 0)) + isOpen(cell - IVec2(1, 0));
        const int along = isOpen(cell + IVec2(0, 1)) + isOpen(cell - IVec2(0, 1));
        if (sketch.At(cell).isBrick && across > 0 && along > 0) sketch.Set(cell, sketch.At(cell).With("rounded"));
    }
}

}  // namespace

Tile Frames::Woven(const Sketch& pattern, int columns, IVec2 cell) {
    // Counts outwards from the middle, which mirrors the pattern. Of 9 columns, cell 4 gives 0 and
    // cells 0 and 8 give 4; of 8 columns, cells 3 and 4 both give 0.
    const int fromMiddle = std::abs(2 * cell.x - (columns - 1)) / 2;
    return pattern.At({fromMiddle % pattern.Width(), cell.y % pattern.Height()});
}

Sketch Frames::PickTrim(const Sketch& level) {
    const Sketch& trim = Pick(m_stock.trims, m_random).sketch;
    const int first = m_random.Range(0, kColours);
    Sketch best = trim.Recoloured(first);
    // Tries the remaining colour shifts. Only a strictly smaller clash replaces the best, so the
    // random start settles ties.
    for (int steps = first + 1; steps < first + kColours; ++steps) {
        if (Sketch other = trim.Recoloured(steps); Clash(level, other) < Clash(level, best)) best = std::move(other);
    }
    for (const IVec2 cell : best.Cells()) {
        Tile tile = best.At(cell);
        if (tile.isBrick) tile.toughness = kSceneryToughness;
        best.Set(cell, tile);
    }
    return best;
}

void Frames::Surround(Sketch& level) {
    const auto style = Style(m_random.Range(0, static_cast<int>(Style::Count)));
    const Sketch trim = PickTrim(level);
    const int columns = level.Width();
    const int bottom = std::max(level.Bottom(), kLowestRow);
    const int top = Board::RowsFor(columns) - 1;

    const auto sceneryAt = [&](IVec2 cell) -> Tile {
        const int fromWall = std::min(cell.x, columns - 1 - cell.x);
        // Stands the trim's top row upright: its columns are read downwards from the top of the
        // board, and repeat.
        const Tile pillar = fromWall == 0 ? trim.At({(top - cell.y) % trim.Width(), trim.Height() - 1}) : Tile();
        // Every other row has stars, in every other cell: at 0, 2 and 4 from the wall in the top
        // row, and at 1 and 3 two rows below.
        const bool isStar = (top - cell.y) % 2 == 0 && (fromWall + (top - cell.y) / 2) % 2 == 0;
        switch (style) {
            case Style::Pillars: return cell.y < top ? pillar : Tile();
            case Style::Arch: return cell.y == top || fromWall == 0 ? FirstBrick(trim) : Tile();
            case Style::Cameo: return FirstBrick(trim);
            case Style::Spandrels:
                // Makes a triangle in each corner, with 3 bricks in its outermost row, then 2,
                // then 1.
                return fromWall + std::min(top - cell.y, cell.y - bottom) < 3 ? FirstBrick(trim) : Tile();
            default: return isStar ? FirstBrick(trim).With("rounded") : Tile();
        }
    };
    const auto isClear = [&](IVec2 cell) { return level.At(cell).IsEmpty() && level.BricksAround(cell) == 0; };

    Sketch scenery(columns, top + 1);
    for (const IVec2 cell : scenery.Cells()) {
        // The opposite cell must be clear too, so a gap on one side is repeated on the other.
        if (cell.y >= bottom && isClear(cell) && isClear(level.Opposite(cell))) scenery.Set(cell, sceneryAt(cell));
    }
    // Done before the scenery is pasted, so the level's own bricks are not marked.
    if (style != Style::Pillars) RoundOuterCorners(scenery);
    level.Paste(scenery, {0, 0});
}

Sketch Frames::Band(const Sketch& level) {
    const Sketch trim = PickTrim(level);
    const bool isOpenAtWalls = m_random.Range(0, 2) == 0;
    const bool isOpenInMiddle = m_random.Range(0, 3) == 0;
    Sketch band(level.Width(), trim.Height());
    for (const IVec2 cell : band.Cells()) {
        const int fromWall = std::min(cell.x, band.Opposite(cell).x);
        // The opening in the middle is 3 cells wide for an odd width and 4 for an even one: of 9
        // columns 3 to 5 stay empty, of 10 columns 3 to 6.
        if ((isOpenAtWalls && fromWall == 0) || (isOpenInMiddle && fromWall >= (band.Width() - 3) / 2)) continue;
        band.Set(cell, Woven(trim, band.Width(), cell));
    }
    return band;
}
