/*
 * Builds the event names shared by the back-ends and hands them to Send, which each back-end
 * implements for its own service. The Get functions only map numbers to names, so they can be used
 * without sending anything.
 */
#include "services/analytics/NamedEventAnalytics.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/enums/ItemEnums.h"
#include "data/views/SpyData.h"

namespace {

// Men follow the girls in the index, so index 11 is spy_man01, while index 0 is spy_girl01.
constexpr int kIndexBeforeFirstMan = 10;
// Must stay in ascending order, because IsSendEventClearLevel uses a binary search.
constexpr int kMilestoneLevels[] = {1,   5,   10,  15,  20,  30,  40,  50,  60,  70,  80,  100, 125,
                                    150, 200, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};

}  // namespace

void NamedEventAnalytics::DailyBonus(int day) {
    for (const std::string& name : GetDailyBonusNames(day)) Send(name);
}

void NamedEventAnalytics::PlaceComplete(int place) {
    // Padded to two digits: place 7 gives place_07, and place 12 gives place_12.
    Send(fmt::format("place_{:02}", place));
}

void NamedEventAnalytics::GetSpy(const SpyData& spy) {
    Send(spy.gender == GENDER::MALE ? fmt::format("spy_man{:02}", spy.index - kIndexBeforeFirstMan)
                                    : fmt::format("spy_girl{:02}", spy.index + 1));
}

void NamedEventAnalytics::StageClear(int level) {
    if (IsSendEventClearLevel(level)) Send(fmt::format("stage_{}", level));
}

std::vector<std::string> NamedEventAnalytics::GetDailyBonusNames(int day) {
    std::vector<std::string> names = {"checkin_bonous"};
    // Day 1 gives only the general name; day 2 adds checkin_02.
    if (day >= 2) names.push_back(fmt::format("checkin_{:02}", day));
    return names;
}

std::string NamedEventAnalytics::GetDailyFreeName(int index) {
    switch (index) {
        case 1: return "free_gift_50";
        case 2: return "free_gift_70";
        // Any index other than 1 and 2 ends up here.
        default: return "free_gift_110";
    }
}

std::string NamedEventAnalytics::GetParadeName(int index) {
    switch (index) {
        case 1: return "gold_parade_100";
        case 2: return "gold_gold_parade_350_ad";
        case 3: return "gold_parade_350";
        case 4: return "gold_gold_parade_1000_pay";
        case 5: return "gold_parade_1000";
        // A step outside 1 to 5 has no event, which the empty name tells the caller.
        default: return "";
    }
}

std::string NamedEventAnalytics::GetAddItemEventName(ITEM_TYPE item, bool isAds) {
    // The suffix tells how the item was paid for: ADD_BALL gives addBall_item_ad or
    // addBall_item_gold.
    const std::string payment = isAds ? "ad" : "gold";
    switch (item) {
        case ITEM_TYPE::REDUCE_HP: return "thunder_item_" + payment;
        case ITEM_TYPE::ADD_BALL: return "addBall_item_" + payment;
        case ITEM_TYPE::REMOVE_LASTLINE: return "laser_item_" + payment;
        case ITEM_TYPE::GUADIAN_BRICK: return "shield_item_" + payment;
    }
    return "";
}

bool NamedEventAnalytics::IsSendEventClearLevel(int level) {
    // Level 30 is in the table and is sent; level 25 is not.
    return std::ranges::binary_search(kMilestoneLevels, level);
}
