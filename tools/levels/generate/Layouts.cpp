/*
 * Builds level sketches by choosing a board width, composing the motif and placing the result on
 * the board. Most layouts end in `Hung`, which sets the height of the lowest row; `Tower` and
 * `Flock` stack upwards from the bottom instead. Rows count upwards from 0, and a sketch grows as
 * things are pasted above it, so `Height` gives the next free row. All choices come from one
 * shared random generator, so the order of the draws decides the outcome.
 */
#include "levels/generate/Layouts.h"

#include "data/board/Board.h"

namespace {

constexpr int kNarrowest = 9;
constexpr int kWidest = 15;
constexpr int kColours = static_cast<int>(BRICK_COLOR_TYPE::MAX);
// The rows between which a level's lowest brick starts.
constexpr int kLowestRow = 5;
constexpr int kHighestRow = 8;

/// A board with the subject under its ceiling, that many rows down, or as much higher as it takes to fit.
Sketch Hung(const Sketch& subject, int columns, int headroom) {
    Sketch level(columns, 0);
    // Were the board 20 rows high, a subject of 12 rows with a headroom of 1 would start at row 7.
    // One of 16 rows would come to 3 and is raised to 5, so its top row waits above the board.
    const int row = Board::RowsFor(columns) - headroom - subject.Height();
    level.PasteCentred(subject, std::clamp(row, kLowestRow, kHighestRow));
    return level;
}

/// The picture and its mirror image in other colours, that many columns apart.
Sketch Pair(const Sketch& picture, int gap, int colourSteps) {
    Sketch pair(2 * picture.Width() + gap, 0);
    pair.Paste(picture, {0, 0});
    pair.Paste(picture.Mirrored().Recoloured(colourSteps), {picture.Width() + gap, 0});
    return pair;
}

/// Whether the column can stand twice: it is only plain bricks and gaps.
bool IsPlainColumn(const Sketch& board, int x) {
    for (int y = 0; y < board.Height(); ++y) {
        const Tile& tile = board.At({x, y});
        if (!tile.IsEmpty() && (!tile.IsPlain() || tile.isRounded)) return false;
    }
    return true;
}

/// The board with that column, and the one opposite it, doubled.
Sketch Widened(const Sketch& board, int column) {
    Sketch wide(board.Width() + 2, board.Height());
    for (const IVec2 cell : wide.Cells()) {
        // Counts the extra columns already passed. With 9 columns and column 2 doubled, new
        // columns 2 and 3 both read old column 2, and new columns 7 and 8 both read old column 6.
        // The column must lie in the left half.
        const int skipped = (cell.x > column) + (wide.Opposite(cell).x <= column);
        wide.Set(cell, board.At({cell.x - skipped, cell.y}));
    }
    return wide;
}

/// Rounds the bricks at the corners of the outline that `isInside` describes.
void RoundOutline(Sketch& sketch, const auto& isInside) {
    for (const IVec2 cell : sketch.Cells()) {
        // A corner is open on a side and at an end; a brick on a straight edge is open in one
        // direction only. `isInside` is also asked about cells beyond the sketch and must answer
        // false there.
        const bool isAtSide = !isInside(cell + IVec2(1, 0)) || !isInside(cell - IVec2(1, 0));
        const bool isAtEnd = !isInside(cell + IVec2(0, 1)) || !isInside(cell - IVec2(0, 1));
        if (sketch.At(cell).isBrick && isAtSide && isAtEnd) sketch.Set(cell, sketch.At(cell).With("rounded"));
    }
}

}  // namespace

int Layouts::AnyWidth() {
    return m_random.Range(kNarrowest, kWidest + 1);
}

/// The narrowest board that shows all of the subject in its middle, or now and then the next.
int Layouts::WidthFor(const Sketch& subject, int margin) {
    // A symmetric subject grows its board by two columns at a time, as an odd column left over
    // would push it off the middle.
    const int step = subject.IsSymmetric() ? 2 : 1;
    const auto isTooSmall = [&](int columns) {
        return columns < std::max(kNarrowest, subject.Width() + 2 * margin) ||
               Board::RowsFor(columns) < kLowestRow + subject.Height() + margin;
    };
    int columns = subject.Width();
    while (columns + step <= kWidest && isTooSmall(columns)) columns += step;
    // A symmetric picture 8 wide with a margin of 1 needs 10 columns, if the rows suffice, and one
    // time in three gets 12. When nothing up to the widest board suits, the last width tried is
    // used.
    return columns + step <= kWidest && OneIn(3) ? columns + step : columns;
}

Sketch Layouts::Varied(const Sketch& motif) {
    const Sketch turned = OneIn(2) ? motif.Mirrored() : motif;
    return turned.Recoloured(m_random.Range(0, kColours));
}

/// Puts a band on top of the level, and on that a picture that fits.
void Layouts::AddStorey(Sketch& level) {
    // One row stays empty below the band and one above it: on a level 10 high, a band of 2 rows
    // starts at row 11 and the picture at row 14.
    level.Paste(m_frames.Band(level), {0, level.Height() + 1});
    // On 11 columns this takes pictures 6 to 11 wide, but symmetric ones only at 7, 9 or 11, which
    // can be centred. If none fits, the storey is just its band.
    const Motif* picture = m_storeys.Draw([&](const Motif& motif) {
        const int spare = level.Width() - motif.sketch.Width();
        return spare >= 0 && spare <= level.Width() / 2 && (spare % 2 == 0 || !motif.sketch.IsSymmetric());
    });
    if (picture) level.PasteCentred(picture->sketch, level.Height() + 1);
}

Sketch Layouts::Study(const Sketch& picture) {
    return Hung(picture, WidthFor(picture, 1), 1);
}

Sketch Layouts::Portrait(const Sketch& picture) {
    if (2 * picture.Width() < kWidest && !OneIn(3)) {
        // Two pictures 7 wide leave room for a gap of 1 only; narrower ones may stand 2 apart.
        const int gap = m_random.Range(1, std::min(2, kWidest - 2 * picture.Width()) + 1);
        const Sketch pair = Pair(picture, gap, m_random.Range(0, kColours));
        return Hung(pair, WidthFor(pair, 0), 1);
    }
    const int columns = WidthFor(picture, 1);
    const int spareRows = Board::RowsFor(columns) - kLowestRow - picture.Height();
    Sketch level = Hung(OneIn(2) ? picture.Mirrored() : picture, columns, spareRows > 1 ? 2 : 1);
    if (columns - picture.Width() > 2 || !OneIn(3)) m_frames.Surround(level);
    // The band goes below the picture with an empty row between, if it need not reach under row 5.
    // With the bottom at row 8, a band of 2 rows takes rows 5 and 6.
    if (const Sketch band = m_frames.Band(level); level.Bottom() - band.Height() > kLowestRow) {
        level.Paste(band, {0, level.Bottom() - band.Height() - 1});
    }
    return level;
}

Sketch Layouts::Tower(const Sketch& picture) {
    constexpr int kHighestLastStorey = 28;
    Sketch level(picture.Width() <= kNarrowest ? kNarrowest : WidthFor(picture, 0), 0);
    level.PasteCentred(picture, kLowestRow + 1);
    // The draw begins at the height already reached, so that at least one storey is added.
    const int lastStorey = m_random.Range(level.Height(), kHighestLastStorey + 1);
    while (level.Height() <= lastStorey) AddStorey(level);
    return level;
}

Sketch Layouts::Flock(const Sketch& token) {
    const Sketch& other = Pick(m_stock.tokens, m_random).sketch;
    const int widest = std::max(token.Width(), other.Width());
    const int colourSteps = m_random.Range(1, kColours);
    const int storeys = m_random.Range(3, 5);
    Sketch level(AnyWidth(), 0);
    // Measured with the wider token, so that both kinds of storey are laid out the same way.
    const int spare = level.Width() - 2 * widest;
    // A margin takes a column on each side, so it needs 3 spare columns to leave a gap between the
    // widest twins.
    const int margin = spare > 2 ? m_random.Range(0, 2) : 0;

    int row = kLowestRow;
    for (int storey = 0; storey < storeys; ++storey) {
        // Tokens alternate, and each two storeys move on by one colouring: storeys 0 and 1 keep
        // their colours, 2 and 3 are shifted.
        const Sketch subject = (storey % 2 == 0 ? token : other).Recoloured(storey / 2 * colourSteps);
        if (spare > 0) {
            const int gap = level.Width() - 2 * (subject.Width() + margin);
            level.PasteCentred(Pair(subject, gap, colourSteps), row);
        } else {
            // Too narrow for two abreast, so they climb from side to side.
            level.Paste(subject, {storey % 2 == 0 ? 0 : level.Width() - subject.Width(), row});
        }
        // Pairs get an empty row between storeys; climbing tokens follow without one.
        row = level.Height() + (spare > 0);
    }
    return level;
}

Sketch Layouts::Puzzle(const Sketch& board) {
    Sketch subject = Varied(board);
    // From the left half, so that the opposite column is another one.
    const int column = m_random.Range(0, subject.Width() / 2);
    const bool canWiden = IsPlainColumn(subject, column) && IsPlainColumn(subject, subject.Width() - 1 - column);
    if (canWiden && subject.Width() + 2 <= kWidest) subject = Widened(subject, column);

    Sketch level = Hung(subject, subject.Width(), m_random.Range(0, 2));
    if (!OneIn(3)) AddStorey(level);
    return level;
}

Sketch Layouts::Tapestry(const Sketch& weave) {
    enum Cut { Pointed, Arched, Lozenge, Waisted, CutCount };
    const Sketch pattern = weave.Recoloured(m_random.Range(0, kColours));
    const int cut = m_random.Range(0, CutCount);
    const int columns = AnyWidth();
    const int shown = Board::RowsFor(columns) - kLowestRow - 1;
    // Either the cloth just fits between row 5 and the headroom, or 4 to 12 more rows wait above
    // the board. With 20 rows on the board, that is 14 high, or 18 to 26.
    const int height = OneIn(2) && shown > kHighestRow ? shown : shown + m_random.Range(4, 13);
    const int margin = columns > kNarrowest + 1 ? m_random.Range(0, 2) : 0;
    const int depth = columns / 3;

    const auto isInside = [&](IVec2 cell) {
        const int fromSide = std::min(cell.x, columns - 1 - cell.x) - margin;
        const int fromEnd = std::min(cell.y, height - 1 - cell.y);
        // Also covers the margin and the cells outside the cloth that `RoundOutline` asks about.
        if (fromSide < 0 || fromEnd < 0) return false;
        switch (cut) {
            // Cuts off the lower corners. On 12 columns without a margin the depth is 4, so the
            // bottom row keeps columns 4 to 7 and row 4 is the first full one.
            case Pointed: return fromSide + cell.y >= depth;
            // Cuts an opening into the bottom: on the same 12 columns, two legs 3 wide that close
            // at row 3.
            case Arched: return fromSide - cell.y < depth - 1;
            case Lozenge: return fromSide + fromEnd >= depth;
            // Full width in the two rows at either end, then narrower by a column a side until
            // `depth - 1` are gone.
            default: return fromSide >= std::min(fromEnd - 1, depth - 1);
        }
    };
    Sketch cloth(columns, height);
    for (const IVec2 cell : cloth.Cells()) {
        if (isInside(cell)) cloth.Set(cell, Frames::Woven(pattern, columns, cell));
    }
    RoundOutline(cloth, isInside);
    return Hung(cloth, columns, 1);
}

Sketch Layouts::Marathon(const Sketch& weave) {
    constexpr int kRows = 30;
    constexpr int kRowsOfOneColouring = 8;
    const int colourSteps = m_random.Range(1, kColours);
    Sketch cloth(kNarrowest + m_random.Range(0, 2), kRows);
    for (const IVec2 cell : cloth.Cells()) {
        // The colouring changes every 8 rows, so the 30 rows pass through four shifts, the last of
        // them for rows 24 to 29.
        const Sketch pattern = weave.Recoloured((1 + cell.y / kRowsOfOneColouring) * colourSteps);
        cloth.Set(cell, Frames::Woven(pattern, cloth.Width(), cell));
    }
    return Hung(cloth, cloth.Width(), 0);
}

Sketch Layouts::Medallion(const Sketch& trim) {
    constexpr int kSmallest = 12;
    const int columns = m_random.Range(kSmallest, kWidest + 1);
    const int width = columns - 2 * m_random.Range(0, 2);
    const int height = Board::RowsFor(columns) - kLowestRow - 1 + m_random.Range(0, 7);
    const int bevel = m_random.Range(1, std::min(width, height) / 3 + 1);
    // Ring 1 or 2, so the outer ring is never the corridor.
    const int corridor = m_random.Range(1, 3);
    const int firstColour = m_random.Range(0, kColours);
    const int colourStep = Pick<int>({1, 2, 4, kColours - 1}, m_random);
    const bool hasSideDoors = OneIn(2);
    const bool isQuartered = OneIn(3);

    const auto fromEdges = [&](IVec2 cell) {
        return IVec2(std::min(cell.x, width - 1 - cell.x), std::min(cell.y, height - 1 - cell.y));
    };
    const auto ringOf = [&](IVec2 cell) {
        const IVec2 from = fromEdges(cell);
        const int fromBevel = from.x + from.y - bevel;
        // Rings follow the cut corners too. With a bevel of 2, cells {1, 1}, {2, 2} and {3, 3} are
        // in rings 0, 1 and 2. A cell just outside the cut has -1, which halving would round to 0,
        // so negatives are set apart first.
        return std::min({from.x, from.y, fromBevel < 0 ? -1 : fromBevel / 2});
    };
    const auto isBrick = [&](IVec2 cell) {
        const IVec2 from = fromEdges(cell);
        const int ring = ringOf(cell);
        // The middle line is one cell wide for an odd size and two for an even one. Doors open the
        // rings outside the corridor on both sides, and `isQuartered` carries the gap on through
        // the inner rings.
        const bool isDoor = hasSideDoors ? from.y == (height - 1) / 2 : from.x == (width - 1) / 2;
        return ring >= 0 && ring != corridor && !(isDoor && (ring < corridor || isQuartered));
    };
    Sketch rings(width, height);
    for (const IVec2 cell : rings.Cells()) {
        if (!isBrick(cell)) continue;
        const Tile edging = Frames::Woven(trim, width, {cell.x, 0});
        const int colour = ringOf(cell) == 0 ? static_cast<int>(edging.color) : ringOf(cell) * colourStep;
        rings.Set(cell, {.isBrick = true, .color = BRICK_COLOR_TYPE((firstColour + colour) % kColours)});
    }
    // Doors are left out of this outline, so the bricks beside them are not rounded on their
    // account.
    RoundOutline(rings, [&](IVec2 cell) { return ringOf(cell) >= 0 && ringOf(cell) != corridor; });
    return Hung(rings, columns, 1);
}

Sketch Layouts::Vault(const Sketch& vault) {
    // `Portrait` recolours only a twin, so the vault gets its own colouring here.
    return Portrait(Varied(vault));
}
