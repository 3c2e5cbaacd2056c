/*
 * Builds the steps of the coin pass and the cash pass. A row supplies only the index and the
 * level; the reward counts are the same for each step of a pass and come from ConstData. Both
 * passes share one view type but have their own lists and record getters, so an index means
 * something only together with its pass.
 */
#include "data/views/PassData.h"

#include "data/views/ConstData.h"
#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

// Each step pays 10 coins free and 30 on the premium side.
PassData DataLoadPassCoin(const TablePass& row) {
    return {.index = row.index,
            .level = row.level,
            .type = REWARD_TYPE::COIN,
            .payRewardCount = ConstData::passCoinPay,
            .freeRewardCount = ConstData::passCoinFree,
            .saveData = &Save::Pass::GetSavePassCoin(row.index)};
}

PassData DataLoadPassCash(const TablePass& row) {
    return {.index = row.index,
            .level = row.level,
            .type = REWARD_TYPE::CASH,
            .payRewardCount = ConstData::passCachPay,
            .freeRewardCount = ConstData::passCachFree,
            .saveData = &Save::Pass::GetSavePassCash(row.index)};
}

}  // namespace

void Data::Pass::LoadData() {
    DataLoad(passCoinDatas, Table::Pass::tableCoinPasses, DataLoadPassCoin);
    DataLoad(passCashDatas, Table::Pass::tableCashPasses, DataLoadPassCash);
}

PassData* Data::Pass::GetPassCoinData(int index) {
    return FindView(passCoinDatas, &PassData::index, index);
}

PassData* Data::Pass::GetPassCashData(int index) {
    return FindView(passCashDatas, &PassData::index, index);
}

// Compares for equality: with steps at levels 5 and 10, level 7 gives false.
bool Data::Pass::isEnablePassCoinLevel(int level) {
    return FindView(passCoinDatas, &PassData::level, level) != nullptr;
}

bool Data::Pass::isEnablePassCashLevel(int level) {
    return FindView(passCashDatas, &PassData::level, level) != nullptr;
}
