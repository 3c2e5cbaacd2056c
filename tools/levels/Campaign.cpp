/*
 * Loads the design tables and answers which levels are chosen and what mission a level has.
 */
#include "levels/Campaign.h"

#include <stdexcept>

#include "data/tables/Table.h"
#include "data/views/BrickData.h"
#include "engine/core/Resources.h"
#include "engine/platform/Folders.h"

void Campaign::LoadTables() const {
    std::vector<std::string> folders = resources;
    folders.push_back(Folders::ShippedResources());
    Resources::SetFolders(std::move(folders));
    if (!Table::LoadData()) throw std::runtime_error("the design tables cannot be loaded");
    // Comes after the tables, once they are known to have loaded.
    Data::Brick::LoadData();
}

MISSION_TYPE Campaign::MissionOf(int level) {
    const auto row = std::ranges::find(Table::Level::tableLevels, level, &TableLevel::level);
    if (row == Table::Level::tableLevels.end()) throw std::runtime_error("there is no level " + std::to_string(level));
    return row->mission;
}

std::vector<int> Campaign::Levels() const {
    std::vector<int> levels;
    // From 1 to 10 with a stride of 4 gives 1, 5 and 9. The stride must be positive, and the list
    // is empty when `from` exceeds `to`.
    for (int level = from; level <= to; level += every) levels.push_back(level);
    return levels;
}
