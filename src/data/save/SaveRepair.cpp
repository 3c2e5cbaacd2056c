/*
 * Mends fields in place and returns true only where a value changed. The tables must be loaded
 * before, or valid gift counts and spy indexes are zeroed.
 */
#include "data/save/SaveRepair.h"

#include <algorithm>
#include <utility>

#include "data/tables/Table.h"

namespace {

constexpr int kMaxStars = 3;
constexpr int kLargestNumber = 999'999'999;

// A zero that is itself out of range is not reported: with no spy of index 0, a spyIndex of 0
// stays and gives false.
bool ZeroUnless(bool isInRange, int& value) {
    return !isInRange && std::exchange(value, 0) != 0;
}

}  // namespace

bool Save::RepairSize(int& number) {
    const int stored = number;
    number = std::clamp(stored, -kLargestNumber, kLargestNumber);
    return number != stored;
}

bool Save::RepairRanges(SaveDailyFree& record) {
    const auto giftCount = std::ssize(Table::Reward::tableDailyFreeRewards);
    return ZeroUnless(record.rewardCount >= 0 && record.rewardCount <= giftCount, record.rewardCount);
}

bool Save::RepairRanges(SaveLevel& record) {
    return ZeroUnless(record.star >= 0 && record.star <= kMaxStars, record.star);
}

bool Save::RepairRanges(SaveSetting& record) {
    // MAX has a name, so the check by name in Repair lets it through.
    if (record.language != LANGUAGE_TYPE::MAX) return false;
    record.language = SaveSetting::DefaultLanguage();
    return true;
}

bool Save::RepairRanges(SaveUserData& record) {
    return ZeroUnless(std::ranges::count(Table::Spy::tableSpies, record.spyIndex, &TableSpy::index) > 0,
                      record.spyIndex);
}
