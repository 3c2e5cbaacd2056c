/*
 * Fills two lists of wheel slots from two tables through one builder, since their rows share a
 * type. Slots keep the order of their tables.
 */
#include "data/views/LuckyWheelData.h"

#include "data/views/DataLoad.h"

namespace {

LuckyWheelData DataLoadLuckyWheel(const TableLuckyWheel& row) {
    return {.index = row.index, .type = row.type, .count = row.count, .probability = row.probability};
}

}  // namespace

void Data::LuckyWheel::LoadData() {
    DataLoad(luckyWheelAdsDatas, Table::LuckyWheel::tableLuckyWheelAds, DataLoadLuckyWheel);
    DataLoad(luckyWheelFreeDatas, Table::LuckyWheel::tableLuckyWheelFrees, DataLoadLuckyWheel);
}
