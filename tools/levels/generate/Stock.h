#pragma once

#include <string>
#include <vector>

#include "levels/generate/Sketch.h"

/// A named drawing of the stock.
struct Motif {
    std::string name;
    Sketch sketch;
};

/// A line of the syllabus: a shape, event or buff, the level that brings it in, and how later levels use it.
struct Topic {
    int debut = 0;
    /// A word for `Tile::With`.
    std::string name;
    /// One of the places that `Twists` knows; "none" for what only motifs bring.
    std::string spot;
    /// How many go on each half of a board.
    int count = 0;
    /// How often it comes round, against the others.
    int turns = 0;
};

/// The text files that the campaign is made from. docs/CONTENT.md tells how they are written.
struct Stock {
    /// Throws, naming the file and the line, when one cannot be read.
    explicit Stock(const std::string& folder);

    /// Whether that shape, event or buff has been brought in before the level.
    bool IsKnown(const std::string& name, int level) const;

    /// Whole levels, named by their numbers.
    std::vector<Motif> lessons;
    std::vector<Motif> pictures;
    std::vector<Motif> tokens;
    std::vector<Motif> boards;
    std::vector<Motif> vaults;
    /// The boards round the rescue rooms.
    std::vector<Motif> settings;
    std::vector<Motif> weaves;
    std::vector<Motif> trims;
    std::vector<Topic> syllabus;
};
