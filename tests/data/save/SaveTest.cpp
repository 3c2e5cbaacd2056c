/*
 * Checks how the global records travel to the store and back. The tests either change records and
 * save them, or put raw text under a key with Prefs::SetString and load it, which is needed before
 * the text has any effect. They pin down the exact stored JSON, the defaults for missing or bad
 * values, and the promise that a record found once stays at its address.
 */
#include "data/save/RecordsTest.h"
#include "data/save/SaveLoad.h"
#include "engine/core/Calendar.h"
#include "engine/core/Files.h"

namespace {

using SaveTest = RecordsTest;

TEST_F(SaveTest, RecordsAreStoredUnderTheirKeysAndSurviveARestart) {
    // Looking up a record that does not exist creates it, so the calls below that assign nothing
    // still add an entry with its starting values.
    Save::Achievement::GetSaveAchievement(1).achievementCount = 4;
    Save::Ball::GetSaveBall(2).isSelect = true;
    Save::DailyBonus::GetSaveDailyBonus(3);
    Save::DailyFree::saveDailyFree.rewardCount = 3;
    Save::Event::GetSaveEvent(4);
    Save::Event::GetSaveEventReward(5);
    Save::Inapp::GetSaveInapp("coin_1000").buyCount = 1;
    Save::Item::itemSaves.push_back({1, 2, 3});
    Save::Level::levels.push_back({7, 3, LOCK_STATE::COMPLETE, true, false});
    // The two pass lists hold records of the same shape, so a different flag is set in each and
    // mixing up the lists would show.
    Save::Pass::GetSavePassCoin(0).getFree = true;
    Save::Pass::GetSavePassCash(0).getPremium = true;
    Save::Place::GetSavePlace(6).state = LOCK_STATE::OPEN;
    Save::Place::GetSavePlaceItem(6, 9);
    Save::PlayTime::GetSavePlayTime(2);
    Save::Setting::saveSetting = {false, true, LANGUAGE_TYPE::TR};
    // The last of the nine cards, so the whole array has to be written.
    Save::Spy::GetSaveSpy(0, 0).arrayCard[8] = true;
    // 19 is the highest spyIndex that survives a load; 20 falls back to 0 in a later test.
    Save::UserData::userSave = {.coin = 12, .cash = 34, .spyIndex = 19};
    // The expected text asks for the time again, so the comparison relies on the clock giving the
    // same moment both times.
    Save::UserData::localUserData.lastLoginDate = Calendar::Now();

    // How a date that was never set is written. The quotes are part of the string, so it can be
    // joined into the JSON as it is.
    const std::string never = R"("0001-01-01T00:00:00")";
    // The whole map is compared as text, so a new key, a new member or another order of members
    // breaks the test. Enums are stored as numbers, such as 15 for TR, and a list without a value
    // as null.
    const PrefsFile::Values expected = {
        {"achievement", R"([{"index":1,"rewardCount":0,"achievementCount":4}])"},
        {"ball", R"([{"index":2,"state":0,"isSelect":true}])"},
        {"coinPig", R"({"index":0,"coin":0,"deleteTime":)" + never + R"(,"isEnableShowFullPopup":false})"},
        {"dailyBonus", R"([{"index":3,"state":2}])"},
        {"dailyFree", R"({"rewardCount":3})"},
        {"event", R"([{"index":4,"state":0}])"},
        {"eventReward", R"([{"index":5,"state":0}])"},
        {"inapp", R"([{"id":"coin_1000","buyCount":1}])"},
        {"item", R"([{"index":1,"count":2,"prevAddCount":3}])"},
        {"level", R"([{"level":7,"star":3,"state":2,"enableAdsSplash":true,"isSendStartLog":false}])"},
        {"passCoin", R"([{"index":0,"getPremium":false,"getFree":true}])"},
        {"passCash", R"([{"index":0,"getPremium":true,"getFree":false}])"},
        {"place", R"([{"index":6,"state":1}])"},
        {"placeItem", R"([{"place":6,"index":9,"state":0}])"},
        {"playTime", R"([{"index":2,"state":0}])"},
        {"setting", R"({"EnableBGM":false,"EnableSFX":true,"language":15})"},
        {"spy", R"([{"index":0,"state":2,"arrayCard":[false,false,false,false,false,false,false,false,true]}])"},
        {"userData",
         R"({"coin":12,"prevCoin":0,"cash":34,"prevCash":0,"clearLevel":0,"rewardClearLevel":0,"additiveBall":0,)"
         R"("eventStarCount":0,"refreshPurchaseRewardTime":)" +
             never +
             R"(,"listPurchaseRewardBuyIndex":null,"isEnableLuckyWheelFree":false,"isEnableLuckyWheelAds":false,)"
             R"("paradeBuyIndex":0,"mysteryCoin":0,"spyIndex":19,"showRewardAdsCount":0,"showInterstitilAdsCount":0})"},
        {"localUserData", R"({"lastLoginDate":")" + Calendar::Now().ToIso8601() + R"(","lobbyAdsRewardTime":)" + never +
                              R"(,"shopAdsRewardTime":)" + never + R"(,"shopPopupAdsRewardTime":)" + never +
                              R"(,"ingameItemShopAdsTime":)" + never +
                              R"(,"isRemoveAds":false,"isShowChangeBricks":false,)"
                              R"("isShowReviewPopup":false,"isShowSplashTutorial":false,"isFirstPlay":true})"},
    };
    EXPECT_EQ(SaveAndRead(), expected);

    // Changed in memory after the save, so the 12 must come back from the file.
    Save::UserData::userSave.coin = 999;
    RestartEngine();
    Save::LoadData();
    EXPECT_EQ(SaveAndRead(), expected);
}

TEST_F(SaveTest, AFlagHasItsDefaultUntilItIsStoredAsANumber) {
    bool isOn = false;
    // The pair of functions works on isOn itself, which starts as the opposite of the default so
    // that the first load has to change it.
    const Save::SaveLoad flag = Save::SaveLoadBool(isOn, "flag", /*defaultValue=*/true);
    flag.load();
    EXPECT_TRUE(isOn);

    isOn = false;
    flag.store();
    // The fallback of -1 tells a stored 0 from a key that is missing.
    EXPECT_EQ(Prefs::GetInt("flag", -1), 0);
    flag.load();
    EXPECT_FALSE(isOn);
}

TEST_F(SaveTest, ALookUpFindsItsRecordWhereItWasHoweverTheListGrows) {
    const SavePlaceItem* item = &Save::Place::GetSavePlaceItem(1, 2);
    // Place 1 already has its record, so 99 are added and the list ends at 100. Callers keep
    // pointers to records, so growth must not move them.
    for (int place = 0; place < 100; ++place) Save::Place::GetSavePlaceItem(place, 2);
    EXPECT_EQ(&Save::Place::GetSavePlaceItem(1, 2), item);
    EXPECT_EQ(Save::Place::savePlaceItems.size(), 100u);
    // A spy looked up with 9 starts out waiting, whereas GetSaveSpy(0, 0) in the first test is
    // stored with state 2.
    EXPECT_EQ(Save::Spy::GetSaveSpy(1, 9).state, REWARD_STATE::WAIT);
}

TEST_F(SaveTest, AnUnreadableRecordIsKeptAsideAndOnlyItStartsAfresh) {
    // Cut off inside the second entry. The first is intact, but the list is dropped as a whole.
    const std::string broken = R"([{"level":1,"star":3},{"level":2,"st)";
    Prefs::SetString("level", broken);
    // Members that the text leaves out keep their defaults, so a partial record is not an
    // unreadable one.
    Prefs::SetString("userData", R"({"coin":500})");
    Prefs::SetString("ball", "null");
    Save::LoadData();

    EXPECT_TRUE(LoggedError("\"level\""));
    EXPECT_TRUE(Save::Level::levels.empty());
    EXPECT_EQ(Save::UserData::userSave.coin, 500);
    // The raw text survives in a file named after its key, so the progress in it is not lost when
    // the record is next saved.
    EXPECT_EQ(Files::Read(m_profile.Path() + "/unreadable/level.json"), broken);
}

TEST_F(SaveTest, ValuesOutOfRangeFallBackToTheirDefaults) {
    // Two cards instead of nine put the whole array back to its default, while the valid state
    // beside it is kept. Each member is judged by itself.
    Prefs::SetString("spy", R"([{"index":1,"state":1,"arrayCard":[true,true]},{"index":2,"state":-4}])");
    Prefs::SetString("userData", R"({"coin":500,"cash":2147483647,"spyIndex":20})");
    Prefs::SetString("level", R"([{"level":1,"star":40,"state":2}])");
    Prefs::SetString("dailyFree", R"({"rewardCount":-1})");
    Save::LoadData();

    EXPECT_EQ(Save::Spy::saveSpies.at(0).arrayCard, SaveSpy().arrayCard);
    EXPECT_EQ(Save::Spy::saveSpies.at(0).state, REWARD_STATE::ENABLE_REWARD);
    EXPECT_EQ(Save::Spy::saveSpies.at(1).state, REWARD_STATE::WAIT);
    EXPECT_EQ(Save::UserData::userSave.spyIndex, 0);
    EXPECT_EQ(Save::UserData::userSave.coin, 500);
    // Too much money is cut to the cap and not reset to zero, so a rich player does not end up
    // with nothing.
    EXPECT_EQ(Save::UserData::userSave.cash, 999'999'999);
    EXPECT_EQ(Save::Level::levels.at(0).star, 0);
    EXPECT_EQ(Save::DailyFree::saveDailyFree.rewardCount, 0);
}

TEST_F(SaveTest, TheLanguageIsTheDevicesUnlessAKnownOneIsStored) {
    // Each case is the device's locale, the stored setting and the language expected. A locale
    // without a translation gives English. TR is 15, so 16 is just past the known languages and -1
    // just before them, and both leave the choice to the locale.
    const std::tuple<const char*, const char*, LANGUAGE_TYPE> cases[] = {
        {"ko_KR", "", LANGUAGE_TYPE::KO},
        {"nl_NL", "", LANGUAGE_TYPE::EN},
        {"ko_KR", R"({"language":3})", LANGUAGE_TYPE::FR},
        {"de_DE", R"({"EnableBGM":false})", LANGUAGE_TYPE::DE},
        {"de_DE", R"({"language":16})", LANGUAGE_TYPE::DE},
        {"de_DE", R"({"language":-1})", LANGUAGE_TYPE::DE},
    };
    for (const auto& [locale, stored, language] : cases) {
        m_options.locale = locale;
        // The restart comes after the locale is set and before the record is written, so the load
        // that follows sees both.
        RestartEngine();
        Prefs::SetString("setting", stored);
        // Loads this one holder only; its name is capitalised, unlike the key it is stored under.
        Save::LoadData("Setting");
        EXPECT_EQ(Save::Setting::saveSetting.language, language) << locale << ' ' << stored;
    }
}

}  // namespace
