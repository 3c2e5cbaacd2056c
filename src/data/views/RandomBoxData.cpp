/*
 * Groups the rows of the random box table by box, keeping the table's order within each.
 */
#include "data/views/RandomBoxData.h"

#include "data/tables/Table.h"

namespace {

RandomBoxData DataLoadRandomBox(const TableRandomBox& row) {
    return {
        .reward = row.type, .rewardIndex = row.rewardIndex, .rewardCount = row.count, .probability = row.probability};
}

}  // namespace

void Data::RandomBox::LoadData() {
    // Only the contents go, so a box that is still in the table keeps its list's address.
    for (auto& [type, contents] : dicRandomBox) contents.clear();
    for (const TableRandomBox& row : Table::Reward::tableRandomBoxes) {
        dicRandomBox[row.boxIndex].push_back(DataLoadRandomBox(row));
    }
    // Drops boxes that got no rows this time.
    std::erase_if(dicRandomBox, [](const auto& box) { return box.second.empty(); });
}
