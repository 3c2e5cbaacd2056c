#pragma once

#include "engine/core/Random.h"
#include "levels/generate/Stock.h"

/// The scenery round a level's subject. It keeps a cell clear of what is there, and takes colours that the subject does
/// not use, so that the subject still reads.
class Frames {
public:
    Frames(const Stock& stock, RandomGenerator& random) : m_stock(stock), m_random(random) {}

    /// Adds pillars, an arch, corner pieces or a starry sky. Nothing is added above the board.
    void Surround(Sketch& level);
    /// A strip of trim to go with the level, from wall to wall or with a way through.
    Sketch Band(const Sketch& level);

    /// The tile of an endless pattern that spreads both ways from the middle of that many columns.
    static Tile Woven(const Sketch& pattern, int columns, IVec2 cell);

private:
    Sketch PickTrim(const Sketch& level);

    const Stock& m_stock;
    RandomGenerator& m_random;
};
