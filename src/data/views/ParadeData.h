#pragma once

#include <vector>

#include "data/enums/TableEnums.h"

/// A step of the parade: how it is unlocked, and its coins.
struct ParadeData {
    int index = 0;
    PURCHASE_TYPE type{};
    int reward = 0;
};

namespace Data::Parade {

inline std::vector<ParadeData> paradeDatas;
/// The lobby marks the feature's button.
inline bool enableAlert = false;

void LoadData();
/// The step that is a product.
ParadeData* GetInappParadeData();

}  // namespace Data::Parade
