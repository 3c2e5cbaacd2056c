/*
 * Points one view at the single saved record of the daily gifts, and copies the gift table into a
 * list beside it. The gifts share that record, so their own views hold only an index and a coin
 * count.
 */
#include "data/views/DailyFreeData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

DailyFreeData DataLoadDailyFree() {
    return {.saveData = &Save::DailyFree::saveDailyFree};
}

DailyFreeRewardData DataLoadDailyFreeReward(const TableDailyFreeReward& row) {
    return {.index = row.index, .rewardCount = row.reward_count};
}

}  // namespace

void Data::DailyFree::LoadData() {
    dailyFreeData = DataLoadDailyFree();
    DataLoad(dailyFreeRewardDatas, Table::Reward::tableDailyFreeRewards, DataLoadDailyFreeReward);
}

DailyFreeRewardData* Data::DailyFree::GetDailyFreeRewardData(int index) {
    return FindView(dailyFreeRewardDatas, &DailyFreeRewardData::index, index);
}
