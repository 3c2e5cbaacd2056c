/*
 * Points the one settings view at the saved settings; no table is involved.
 */
#include "data/views/SettingData.h"

#include "data/save/Save.h"

namespace {

SettingData DataLoadSetting() {
    return {.saveData = &Save::Setting::saveSetting};
}

}  // namespace

void Data::Setting::LoadData() {
    settingData = DataLoadSetting();
}
