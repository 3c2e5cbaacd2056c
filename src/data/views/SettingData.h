#pragma once

#include "data/save/SaveRecords.h"

/// The player's settings.
struct SettingData {
    SaveSetting* saveData = nullptr;
};

namespace Data::Setting {

inline SettingData settingData;

void LoadData();

/// Short for the record of `settingData`.
inline SaveSetting& Saved() {
    return *settingData.saveData;
}

}  // namespace Data::Setting
