#pragma once

#include <map>
#include <optional>

#include "levels/generate/RescueDesigner.h"

/// Makes the campaign's maps from the stock and a seed. The design tables must have been loaded.
class Generator {
public:
    /// The seed of the maps that are shipped.
    static constexpr uint64_t kSeed = 1;

    /// Designs every level, which takes a moment. The slow part, tuning, is left to `Make`.
    Generator(const Stock& stock, uint64_t seed);

    /// Nothing for a level whose map is written by hand.
    std::optional<TableMap> Make(int level) const;

private:
    uint64_t m_seed;
    std::map<int, TableMap> m_lessons;
    std::map<int, Sketch> m_designs;
    std::map<int, RescueDesign> m_rescues;
};
