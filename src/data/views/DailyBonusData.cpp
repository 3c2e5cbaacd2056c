/*
 * Joins each row of the daily bonus table with the saved record for its index, so that a day found
 * by its index leads straight to what is saved about it.
 */
#include "data/views/DailyBonusData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

DailyBonusData DataLoadDailyBonus(const TableDailyBonus& row) {
    return {
        .index = row.index, .reward = row.reward_count, .saveData = &Save::DailyBonus::GetSaveDailyBonus(row.index)};
}

}  // namespace

void Data::DailyBonus::LoadData() {
    DataLoad(dailyBonusDatas, Table::DailyBonus::dailyBonus, DataLoadDailyBonus);
}

DailyBonusData* Data::DailyBonus::GetDailyBonusData(int index) {
    return FindView(dailyBonusDatas, &DailyBonusData::index, index);
}
