/*
 * Builds the places with their decorations, joins both with saved records, and works out how much
 * of a place is bought. Progress is not stored but counted from the decorations' records on each
 * call.
 */
#include "data/views/PlaceData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

// Reads `place.index` to find the records, so the caller must have set it already.
void SetPlaceItemData(PlaceData& place, const std::string& tableName) {
    DataLoad(place.placeItems, Table::Place::GetTablePlaceItems(tableName), [&](const TablePlaceItem& row) {
        return PlaceItemData{.index = row.index,
                             .price = row.price,
                             .translate = row.name_key,
                             .saveData = &Save::Place::GetSavePlaceItem(place.index, row.index)};
    });
}

// Fills the view that is there, so that its decorations keep their addresses too.
void DataLoadPlace(PlaceData& place, const TablePlace& row) {
    place.index = row.index;
    place.type = static_cast<PLACE_TYPE>(row.index);
    place.translate = row.place_key;
    place.coin = row.coin;
    place.cash = row.cash;
    place.saveData = &Save::Place::GetSavePlace(row.index);
    // Stays after the index is set; otherwise the decorations would be joined with the records of
    // another place.
    SetPlaceItemData(place, row.name);
}

}  // namespace

int PlaceData::CountBought() const {
    return static_cast<int>(std::ranges::count_if(placeItems, &PlaceItemData::IsBought));
}

// With 3 of 4 bought this gives 0.75. The cast prevents an integer division, which would give 0,
// and a place without decorations gives 0 instead of dividing by zero.
double PlaceData::Progress() const {
    return placeItems.empty() ? 0 : static_cast<double>(CountBought()) / placeItems.size();
}

void Data::Place::LoadData() {
    const std::vector<TablePlace>& rows = Table::Place::tablePlaces;
    placeDatas.resize(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) DataLoadPlace(placeDatas[i], rows[i]);

    if (placeDatas.empty()) return;
    LOCK_STATE& first = placeDatas.front().saveData->state;
    // Only CLOSE is changed, so a first place that is already COMPLETE is not opened again.
    if (first == LOCK_STATE::CLOSE) first = LOCK_STATE::OPEN;
}

PlaceData* Data::Place::GetCurrentData() {
    PlaceData* open = FindInState(placeDatas, LOCK_STATE::OPEN);
    // Null only when there are no places.
    return open || placeDatas.empty() ? open : &placeDatas.back();
}
