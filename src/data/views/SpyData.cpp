/*
 * Loads the spies as views tied to their save records, and picks the next spy to play or to
 * unlock. Both picks go through EarliestInState, which filters by the saved state and takes the
 * lowest open level.
 */
#include "data/views/SpyData.h"

#include "data/views/DataLoad.h"
#include "data/views/FindView.h"

namespace {

// A spy from this level up is never pointed out to the player.
constexpr int kHiddenLevel = 10000;

SpyData DataLoadSpy(const TableSpy& row) {
    return {.index = row.index,
            .gender = row.gender,
            .name = row.name,
            .openLevel = row.open,
            .saveSpy = &Save::Spy::GetSaveSpy(row.index, row.open)};
}

SpyData* EarliestInState(REWARD_STATE state) {
    SpyData* earliest = nullptr;
    for (SpyData& spy : Data::Spy::spyDatas) {
        const int levelToBeat = earliest ? earliest->openLevel : kHiddenLevel;
        // The strict comparison keeps the first of two spies with equal levels, and passes over
        // one whose level is 10000 or more.
        if (spy.saveSpy->state == state && spy.openLevel < levelToBeat) earliest = &spy;
    }
    return earliest;
}

}  // namespace

int SpyData::GetNotOpenCard() const {
    return static_cast<int>(std::ranges::count(saveSpy->arrayCard, false));
}

void Data::Spy::LoadData() {
    DataLoad(spyDatas, Table::Spy::tableSpies, DataLoadSpy);
}

SpyData* Data::Spy::GetSpy(int index) {
    return FindView(spyDatas, &SpyData::index, index);
}

SpyData* Data::Spy::GetOpenSpyByLowLevel() {
    return EarliestInState(REWARD_STATE::ENABLE_REWARD);
}

SpyData* Data::Spy::GetNotOpenSpyByLowLevel() {
    SpyData* locked = EarliestInState(REWARD_STATE::WAIT);
    // The fallback is the last spy in the list, whatever its level; null comes back only when
    // there are no spies.
    return locked || spyDatas.empty() ? locked : &spyDatas.back();
}
