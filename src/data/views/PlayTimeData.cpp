/*
 * Joins each play time reward with its saved record, which it may change on the way.
 */
#include "data/views/PlayTimeData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

PlayTimeData DataLoadPlayTime(const TablePlayTime& row) {
    SavePlayTime& saved = Save::PlayTime::GetSavePlayTime(row.index);
    // Changes the saved record itself, and does so on RebuildViews too; records in the other
    // states stay as they are.
    if (saved.state == REWARD_STATE::ENABLE_REWARD) saved.state = REWARD_STATE::WAIT;
    return {.index = row.index, .completeTime = row.complete_time, .reward = row.reward, .saveData = &saved};
}

}  // namespace

void Data::PlayTime::LoadData() {
    DataLoad(playTimeDatas, Table::PlayTime::tablePlayTimes, DataLoadPlayTime);
}

PlayTimeData* Data::PlayTime::GetPlayTimeData(int index) {
    return FindView(playTimeDatas, &PlayTimeData::index, index);
}
