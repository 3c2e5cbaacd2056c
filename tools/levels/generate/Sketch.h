#pragma once

#include <vector>

#include "data/board/TableMap.h"
#include "engine/core/Math.h"
#include "levels/generate/Tile.h"

/// A grid of tiles, counted from the lower left: a motif, or a level in the making.
class Sketch {
public:
    Sketch() = default;
    Sketch(int width, int height) : m_width(width), m_height(height), m_tiles(width * height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(IVec2 cell) const { return cell.x >= 0 && cell.x < m_width && cell.y >= 0 && cell.y < m_height; }
    /// Row after row, from the bottom.
    std::vector<IVec2> Cells() const;
    IVec2 Opposite(IVec2 cell) const { return {m_width - 1 - cell.x, cell.y}; }

    /// Empty outside the sketch.
    const Tile& At(IVec2 cell) const;
    /// Grows upwards if need be. A cell beside or below the sketch is ignored.
    void Set(IVec2 cell, const Tile& tile);
    /// Of the eight cells round this one.
    int BricksAround(IVec2 cell) const;
    /// The first row with a brick.
    int Bottom() const;
    bool IsSymmetric() const;

    /// Copies all but the empty cells of `other`, its lower left one to `corner`.
    void Paste(const Sketch& other, IVec2 corner);
    void PasteCentred(const Sketch& other, int row) { Paste(other, {(m_width - other.m_width) / 2, row}); }
    Sketch Mirrored() const;
    /// Every colour is moved on by that many, as a round of the game moves it by one.
    Sketch Recoloured(int steps) const;
    /// Gives each rounded tile the triangle, tip, diamond or circle that suits its neighbours.
    void RoundCorners();

    /// A brick's hit points are its toughness times `scale`, made a round number when they are many.
    TableMap ToMap(int level, float scale) const;

private:
    Tile Rounded(IVec2 cell) const;
    IVec2 SizeOfBrick(IVec2 corner) const;

    int m_width = 0;
    int m_height = 0;
    std::vector<Tile> m_tiles;
};
