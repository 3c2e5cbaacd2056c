/*
 * Keeps a drawing as one run of tiles, row after row from the bottom, and turns it into the table
 * of a level. Set and Paste fill the grid, and what lies beside or below it is dropped. Mirrored
 * and Recoloured work on a copy, while RoundCorners changes the sketch itself. ToMap takes no
 * notice of the rounded marks, so RoundCorners has to come first, or those tiles go out in the
 * shape they had.
 */
#include "levels/generate/Sketch.h"

#include <algorithm>
#include <array>

#include "data/board/Board.h"

namespace {

// Counter-clockwise. An unturned tip stands on the first; an unturned triangle on the first and the last.
constexpr std::array<IVec2, 4> kSides{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// Whole numbers below 25 and multiples of five from there on: 12.4 gives 12, 28 gives 30. Even the
// softest brick keeps one hit point.
int HitPoints(float exact) {
    constexpr float kFivesFrom = 25;
    const int step = exact < kFivesFrom ? 1 : 5;
    return std::max(1, static_cast<int>(std::lround(exact / step)) * step);
}

}  // namespace

std::vector<IVec2> Sketch::Cells() const {
    std::vector<IVec2> cells;
    for (int i = 0; i < std::ssize(m_tiles); ++i) cells.emplace_back(i % m_width, i / m_width);
    return cells;
}

const Tile& Sketch::At(IVec2 cell) const {
    static const Tile kEmpty;
    return Contains(cell) ? m_tiles[cell.y * m_width + cell.x] : kEmpty;
}

void Sketch::Set(IVec2 cell, const Tile& tile) {
    if (cell.x < 0 || cell.x >= m_width || cell.y < 0) return;
    m_height = std::max(m_height, cell.y + 1);
    // The width never changes here, so new rows are added at the end and the older tiles keep
    // their index.
    m_tiles.resize(m_width * m_height);
    m_tiles[cell.y * m_width + cell.x] = tile;
}

int Sketch::BricksAround(IVec2 cell) const {
    int count = 0;
    for (const IVec2 side : kSides) {
        // Each side is counted with the corner that follows it counter-clockwise: below goes with
        // lower right. So no cell is counted twice.
        count += At(cell + side).isBrick + At(cell + side + IVec2(-side.y, side.x)).isBrick;
    }
    return count;
}

int Sketch::Bottom() const {
    // Without a brick the search ends at the tile count, and the result is the height.
    return static_cast<int>(std::ranges::find_if(m_tiles, &Tile::isBrick) - m_tiles.begin()) / m_width;
}

bool Sketch::IsSymmetric() const {
    return m_tiles == Mirrored().m_tiles;
}

void Sketch::Paste(const Sketch& other, IVec2 corner) {
    for (const IVec2 cell : other.Cells()) {
        if (!other.At(cell).IsEmpty()) Set(corner + cell, other.At(cell));
    }
}

Sketch Sketch::Mirrored() const {
    Sketch mirrored(m_width, m_height);
    for (const IVec2 cell : Cells()) mirrored.Set(Opposite(cell), At(cell).Mirrored());
    return mirrored;
}

Sketch Sketch::Recoloured(int steps) const {
    constexpr int kColours = static_cast<int>(BRICK_COLOR_TYPE::MAX);
    Sketch recoloured = *this;
    for (Tile& tile : recoloured.m_tiles) {
        if (tile.isBrick) tile.color = BRICK_COLOR_TYPE((static_cast<int>(tile.color) + steps) % kColours);
    }
    return recoloured;
}

void Sketch::RoundCorners() {
    for (const IVec2 cell : Cells()) {
        // Writing while reading does no harm: the neighbours are only asked whether they are
        // bricks, and rounding leaves that as it was.
        if (At(cell).isRounded) Set(cell, Rounded(cell));
    }
}

Tile Sketch::Rounded(IVec2 cell) const {
    const auto shaped = [&](BRICK_SHAPE shape, int turns) {
        Tile tile = At(cell);
        tile.shape = shape;
        tile.rotation = BRICK_ROTATION_TYPE(turns % 4);
        tile.isRounded = false;
        return tile;
    };
    std::vector<int> joined;
    for (int side = 0; side < 4; ++side) {
        if (At(cell + kSides[side]).isBrick) joined.push_back(side);
    }

    if (joined.size() == 1) {
        // The end of a slope carries the slope on; any other end is a tip.
        const int side = joined[0];
        // With a brick below and another at the lower left only, side is 0 and the slope goes
        // back: the triangle is turned once and stands on the lower and right sides.
        const bool slopesBack = At(cell + kSides[side] + kSides[(side + 3) % 4]).isBrick;
        const bool slopesOn = At(cell + kSides[side] + kSides[(side + 1) % 4]).isBrick;
        if (slopesBack == slopesOn) return shaped(BRICK_SHAPE::regular_triangle, side);
        return shaped(BRICK_SHAPE::triangle, slopesBack ? side + 1 : side);
    }
    // A tile with no neighbour, or with three or four, becomes a circle.
    if (joined.size() != 2) return shaped(BRICK_SHAPE::circle, 0);
    const int apart = joined[1] - joined[0];
    // Sides 0 and 1 give a triangle turned once. Sides 0 and 3 are neighbours too, though three
    // apart, and need no turn.
    return apart == 2 ? shaped(BRICK_SHAPE::diamond, 0) : shaped(BRICK_SHAPE::triangle, apart == 1 ? joined[1] : 0);
}

// Measures along the lowest row and the left column only, so the equal tiles must fill a
// rectangle. Two equal big bricks that touch would count as one.
IVec2 Sketch::SizeOfBrick(IVec2 corner) const {
    const Tile& tile = At(corner);
    IVec2 size(1);
    while (tile.isBig && At(corner + IVec2(size.x, 0)) == tile) ++size.x;
    while (tile.isBig && At(corner + IVec2(0, size.y)) == tile) ++size.y;
    return size;
}

TableMap Sketch::ToMap(int level, float scale) const {
    TableMap map{.l = level, .h = std::max(m_height, Board::RowsFor(m_width)), .w = m_width};
    for (const IVec2 cell : Cells()) {
        const Tile& tile = At(cell);
        if (tile.buff != BUFF_TYPE::NONE) map.bu.push_back({cell.x, cell.y, tile.buff});
        // Only the lower left tile of a big brick is written out, with the size of the whole. Of a
        // two by two brick, the other three have an equal tile to the left or below and are
        // skipped.
        const bool isCovered = tile.isBig && (At(cell - IVec2(1, 0)) == tile || At(cell - IVec2(0, 1)) == tile);
        if (!tile.isBrick || isCovered) continue;

        const bool hasHitPoints = tile.shape != BRICK_SHAPE::unbreakable && tile.shape != BRICK_SHAPE::tele;
        const int hp = hasHitPoints ? HitPoints(tile.toughness * scale) : 1;
        const IVec2 size = SizeOfBrick(cell);
        map.br.push_back({cell.x, cell.y, hp, size.x, size.y, tile.shape, tile.color, tile.rotation, tile.event});
    }
    return map;
}
