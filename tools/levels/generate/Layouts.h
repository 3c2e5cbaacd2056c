#pragma once

#include "levels/generate/Deck.h"
#include "levels/generate/Frames.h"

/// The ways of making a level's bricks out of a motif. Each call may give another width, frame and colouring.
class Layouts {
public:
    Layouts(const Stock& stock, RandomGenerator& random)
        : m_stock(stock), m_random(random), m_frames(stock, random), m_storeys(stock.pictures, random) {}

    /// A picture on its own, with room all round it.
    Sketch Study(const Sketch& picture);
    /// A picture in a frame, or beside its twin. All of it is on the board from the start.
    Sketch Portrait(const Sketch& picture);
    /// A picture with others above it, which come into view as the board sinks.
    Sketch Tower(const Sketch& picture);
    /// Rows of a small picture, and of another between them.
    Sketch Flock(const Sketch& token);
    /// A board from wall to wall, perhaps widened, perhaps under a picture.
    Sketch Puzzle(const Sketch& board);
    /// A repeating pattern, cut to a shape.
    Sketch Tapestry(const Sketch& weave);
    /// A narrow pattern that goes on and on. Only on such a level can a clear be slow enough for a single star.
    Sketch Marathon(const Sketch& weave);
    /// Rings within rings, with a corridor between them and doors into it. A trim gives the outer ring its colours.
    Sketch Medallion(const Sketch& trim);
    /// Dynamite behind its walls, in a frame. All of it is on the board from the start.
    Sketch Vault(const Sketch& vault);

private:
    bool OneIn(int chances) { return m_random.Range(0, chances) == 0; }
    int AnyWidth();
    int WidthFor(const Sketch& subject, int margin);
    Sketch Varied(const Sketch& motif);
    void AddStorey(Sketch& level);

    const Stock& m_stock;
    RandomGenerator& m_random;
    Frames m_frames;
    Deck<Motif> m_storeys;
};
