// The word with which tests/data/save/kill_while_saving.py tells one save from the next.
#include "data/controllers/DailyFreeController.h"
#include "data/save/Save.h"
#include "playtest/Script.h"

namespace {

/// Above every key of the design tables, so that the game passes over the entry that bears the stamp.
constexpr int kFirstSpareKey = 1'000'000;

template <class Record>
void StampList(Save::List<Record>& list, int number, int Record::*key = &Record::index) {
    if (list.empty() || list.back().*key < kFirstSpareKey) list.emplace_back();
    list.back().*key = kFirstSpareKey + number;
}

const Word kStamp("stamp", [](Play&, const Arguments& arguments) {
    using namespace Save;
    const int number = static_cast<int>(arguments.Number(0));
    UserData::userSave.coin = number;
    UserData::localUserData.ingameItemShopAdsTime = DateTime::FromLocal({2020, 1, 1}).AddSeconds(number);
    CoinPig::saveCoinPig.coin = number;
    DailyFree::saveDailyFree.rewardCount = number % Controller::DailyFree::kGiftsPerDay;
    Setting::saveSetting.EnableBGM = number % 2 == 0;
    Inapp::GetSaveInapp("stamp").buyCount = number;
    StampList(Achievement::saveAchievements, number);
    StampList(Ball::saveBalls, number);
    StampList(DailyBonus::saveDailyBonus, number);
    StampList(Save::Event::eventSave, number);
    StampList(Save::Event::eventRewardSave, number);
    StampList(Item::itemSaves, number);
    StampList(Level::levels, number, &SaveLevel::level);
    StampList(Pass::savePassCoin, number);
    StampList(Pass::savePassCash, number);
    StampList(Place::savePlaces, number);
    StampList(Place::savePlaceItems, number);
    StampList(PlayTime::savePlayTimes, number);
    StampList(Spy::saveSpies, number);
});

}  // namespace
