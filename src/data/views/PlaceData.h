#pragma once

#include <string>
#include <vector>

#include "data/save/SaveRecords.h"

/// A decoration: its price in cash and the key of its name.
struct PlaceItemData {
    bool IsBought() const { return saveData->state == LOCK_STATE::COMPLETE; }

    int index = 0;
    int price = 0;
    std::string translate;
    SavePlaceItem* saveData = nullptr;
};

/// A place to decorate: the key of its name, what finishing it pays, and its decorations.
struct PlaceData {
    int CountBought() const;
    /// The share of its decorations that are bought, from 0 to 1.
    double Progress() const;

    int index = 0;
    PLACE_TYPE type = PLACE_TYPE::NONE;
    std::string translate;
    int coin = 0;
    int cash = 0;
    std::vector<PlaceItemData> placeItems;
    SavePlace* saveData = nullptr;
};

namespace Data::Place {

inline std::vector<PlaceData> placeDatas;

/// The first place is never locked.
void LoadData();
/// The place being decorated; the last one when all are finished.
PlaceData* GetCurrentData();

}  // namespace Data::Place
