#pragma once

#include <string>
#include <vector>

#include "data/enums/BoardEnums.h"
#include "data/views/ConstData.h"

/// Some levels of the campaign, and where their files are.
struct Campaign {
    /// Loads the design tables without starting the game, which is all that the model needs. Throws when it cannot.
    void LoadTables() const;
    /// After the tables have been loaded.
    static MISSION_TYPE MissionOf(int level);

    /// Every `every`-th level from `from` to `to`.
    std::vector<int> Levels() const;

    int from = 1;
    int to = ConstData::levelCount;
    int every = 1;
    /// Looked in before the game's own resources.
    std::vector<std::string> resources;
};
