/*
 * Checks the player's balances, boosters, language, advertisement counts and terms. Rewards and
 * bought cash first wait in a pending amount and reach the balance in a separate step, so the
 * tests look at both sides. Most act directly on the loaded game data; the last changes the
 * platform's locale and restarts the game to have it taken up.
 */
#include "data/controllers/AchievementController.h"
#include "data/controllers/CashShopController.h"
#include "data/controllers/ItemController.h"
#include "data/controllers/SettingController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Files.h"
#include "engine/platform/Prefs.h"
#include "services/analytics/AnalyticsManager.h"
#include "support/GameDataTest.h"

using namespace Controller;
using UserRulesTest = GameDataTest;

TEST_F(UserRulesTest, PendingCoinsReachTheBalanceWithOneEvent) {
    std::vector<std::pair<int, int>> seen;
    const Subscription watch = User::m_eventChangeCoin.Subscribe([&] {
        seen.push_back({Player().coin, Player().prevCoin});
    });

    User::AddPrevCoin(120);
    User::CheckPrevCoin();
    User::AddPrevCoin(30);
    User::AddCoinByPrevCoin();

    // The two ways differ in what a listener sees: CheckPrevCoin has cleared the pending coins
    // before the event, while AddCoinByPrevCoin still shows the 30 and clears them afterwards.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{120, 0}, {150, 30}}));
    EXPECT_EQ(Player().prevCoin, 0);
}

TEST_F(UserRulesTest, ACashPackNeedsItsWholePrice) {
    const CashShopData pack{.cash = 100, .price = 500, .bonus = 20};
    // One coin short of the price, so the first purchase is refused and the coins stay.
    Player().coin = 499;
    EXPECT_FALSE(CashShop::Purchase(pack));
    User::AddCoin(1);
    EXPECT_TRUE(CashShop::Purchase(pack));

    EXPECT_EQ(Player().coin, 0);
    EXPECT_EQ(Player().cash, 0);
    // Only the 100 of the pack is pending; the bonus of 20 is not added to it.
    EXPECT_EQ(Player().prevCash, 100);
    User::AddCashByPrevCash();
    EXPECT_EQ(Player().cash, 100);
    EXPECT_EQ(Player().prevCash, 0);
}

TEST_F(UserRulesTest, BoostersAreBoughtGrantedAndUsedDownToNone) {
    // The table has a row for ADD_BALL only, so the calls for REDUCE_HP below have no booster to
    // change.
    UseTable("item", R"([{"index":1,"count":0,"price":70}])");
    const ItemData& item = *Data::Item::GetItemData(ITEM_TYPE::ADD_BALL);
    EventCounter changes(Item::m_eventChangeItemCount);
    Player().coin = 100;

    Item::BuyItem(item);
    EXPECT_EQ(Player().coin, 30);
    EXPECT_EQ(item.saveData->count, 1);

    Item::UseItem(item.type, 1);
    // None is left by now, and the count must stay at 0 rather than become negative.
    Item::UseItem(item.type, 1);
    Item::UseItem(ITEM_TYPE::REDUCE_HP, 1);
    Item::AddItem(ITEM_TYPE::REDUCE_HP, 1);
    // These four do not show in the count yet. After the restart they make 5 together with the one
    // from the advertisement.
    Item::AddPreItem(item.type, 4);
    EXPECT_EQ(item.saveData->count, 0);
    EXPECT_EQ(changes.Take(), 3);
    EXPECT_EQ(Data::Achievement::GetAchievementData(ACHIEVEMENT_TYPE::USE_ITEM)->saveData->achievementCount, 2);

    RestartGame();
    Item::AddIngameAdsItem(item.type);
    EXPECT_EQ(item.saveData->count, 5);
    // The next advertisement is due ten minutes after the current time.
    EXPECT_EQ(Data::User::Local().ingameItemShopAdsTime, m_options.now->AddSeconds(600));
}

TEST_F(UserRulesTest, TheLanguagesComeRoundAfterSixteen) {
    // Fifteen steps reach TR, the last language, and one more wraps round to EN.
    for (int step = 0; step < 15; ++step) Setting::ChangeLanguage();
    EXPECT_EQ(Data::Setting::Saved().language, LANGUAGE_TYPE::TR);
    Setting::ChangeLanguage();
    EXPECT_EQ(Data::Setting::Saved().language, LANGUAGE_TYPE::EN);
}

#if !CAROM_DEVELOPER
TEST_F(UserRulesTest, AdvertisementMilestonesAreReportedAtTheirViews) {
    AnalyticsManager::Instance().Init();
    const std::tuple<bool, int, std::string> milestones[] = {
        {false, 5, "ad_reward05"}, {false, 10, "ad_reward10"}, {true, 10, "ad_view10"}, {true, 20, "ad_view20"}};

    for (const auto& [isInterstitial, views, name] : milestones) {
        // A reference to the live counter, so the loop sees each view that AddShowAdsCount adds.
        // The counts run on from one milestone to the next of the same kind.
        const int& count = isInterstitial ? Player().showInterstitilAdsCount : Player().showRewardAdsCount;
        while (count < views) {
            User::AddShowAdsCount(isInterstitial);
            const std::string journal = Files::Read(m_profile.Path() + "/analytics/attribution.jsonl").value();
            // Read after each view, so a milestone reported too early fails as surely as one that
            // is missing.
            ASSERT_EQ(journal.find(name) != std::string::npos, count == views) << name << " after " << count;
        }
    }
}

TEST_F(UserRulesTest, TermsAreDueInTheirCountriesUntilAgreed) {
    // The country part of the locale decides, not the language: en_KR is due the Korean terms and
    // de_AT the European ones.
    for (const auto& [locale, isKorean, isEuropean] :
         {std::tuple{"en_US", false, false}, {"de_AT", false, true}, {"en_KR", true, false}}) {
        m_options.locale = locale;
        RestartGame();
        EXPECT_EQ(User::IsCheckKRTerm(), isKorean) << locale;
        EXPECT_EQ(User::IsCheckEUTerm(), isEuropean) << locale;
    }
    // The locale is still en_KR from the last round, so only this stored consent can turn the
    // answer to false.
    Prefs::SetInt("TermKR", 1);
    EXPECT_FALSE(User::IsCheckKRTerm());
}
#endif
