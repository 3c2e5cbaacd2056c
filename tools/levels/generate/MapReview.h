#pragma once

#include <set>
#include <string>
#include <vector>

#include "data/board/TableMap.h"

/// What can be told of a level from its map alone.
namespace MapReview {

/// The shapes, events and buffs in it, as the syllabus names them. A key goes with its locks and an exit with its
/// gate; the bricks of a rescue do not count.
std::set<std::string> TopicsOf(const TableMap& map);

/// A sentence for each trap in the rules that the map falls into.
std::vector<std::string> Traps(const TableMap& map, MISSION_TYPE mission);

/// How a map looks: its shapes and where its colours meet, whatever the colours, the numbers and its place.
class Look {
public:
    explicit Look(const TableMap& map);

    /// From 0 to 1: the share of their bricks that the two have in common, if need be in a mirror.
    float Likeness(const Look& other) const;

private:
    // A code for each cell, row after row from the lowest brick: as it is, and mirrored.
    std::vector<char> m_cells;
    std::vector<char> m_mirrored;
};

}  // namespace MapReview
