/*
 * Copies the parade's steps into views and finds the one of type INAPP. If several had that type,
 * the first in the table would be given.
 */
#include "data/views/ParadeData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

ParadeData DataLoadParade(const TableParade& row) {
    return {.index = row.index, .type = row.type, .reward = row.reward};
}

}  // namespace

void Data::Parade::LoadData() {
    DataLoad(paradeDatas, Table::Parade::tableParades, DataLoadParade);
}

ParadeData* Data::Parade::GetInappParadeData() {
    return FindView(paradeDatas, &ParadeData::type, PURCHASE_TYPE::INAPP);
}
