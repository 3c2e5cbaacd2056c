/*
 * Turns a whole campaign into map files. The designs are made first, one after another; then the
 * workers tune and write the maps, with one level to a task.
 */
#include "levels/generate/Generate.h"

#include <iostream>

#include "engine/core/Files.h"
#include "levels/Campaign.h"
#include "levels/Workers.h"
#include "levels/generate/Generator.h"
#include "levels/generate/MapFile.h"

bool Generate(const Campaign& campaign, const std::string& stockFolder, const std::string& resourceFolder,
              uint64_t seed, const Workers& workers) {
    campaign.LoadTables();
    // The stock can go at the end of this statement, as the generator keeps finished designs and
    // no reference to it.
    const Generator generator(Stock(stockFolder), seed);
    const std::vector<int> levels = campaign.Levels();
    const auto written = workers.Map<bool>(levels.size(), [&](size_t index) {
        const std::optional<TableMap> map = generator.Make(levels[index]);
        const std::string path = resourceFolder + '/' + Table::Map::PathOf(levels[index]) + ".json";
        if (map && !Files::Replace(path, MapFile::Text(*map))) throw std::runtime_error(path + " cannot be written");
        return map.has_value();
    });
    std::cout << "wrote " << std::ranges::count(written, true) << " of " << levels.size() << " maps\n";
    // A level without a generated map yields false, which is still a result; an empty optional is
    // what counts as failure.
    return std::ranges::all_of(written, &std::optional<bool>::has_value);
}
