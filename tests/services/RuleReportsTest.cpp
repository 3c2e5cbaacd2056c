/*
 * Plays the game's rules and reads what they reported to analytics and to the game service. No
 * test calls a report itself, so a missing line points to the rule that should have sent it.
 */
#include "data/controllers/DailyBonusController.h"
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/PlaceController.h"
#include "services/ServicesTest.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/gameservice/GameServiceManager.h"

using namespace Controller;

/// What the rules tell the outside services.
using RuleReportsTest = ServicesTest;

TEST_F(RuleReportsTest, RewardsAndFirstClearsAreReportedCountingFromOne) {
    if (CAROM_DEVELOPER) GTEST_SKIP() << "A developer's build has no analytics back-ends";
    AnalyticsManager::Instance().Init();
    TakeEvents("attribution");

    WinLevel(1);
    // The second win must not add another stage_1.
    WinLevel(1);
    // Rows count from zero and reports from one, so row 1 is reported as checkin_02.
    DailyBonus::GetReard(*Data::DailyBonus::GetDailyBonusData(1));
    DailyFree::GetReward();
    Parade::GetReward(Data::Parade::paradeDatas.front());
    const PlaceData& place = *Data::Place::GetCurrentData();
    for (const PlaceItemData& item : place.placeItems) {
        // Gives exactly the price of the next item. Opening the whole place yields a single
        // place_01.
        Player().cash = item.price;
        Place::OpenPlaceItem(place, item);
    }

    EXPECT_THAT(TakeEvents("attribution"),
                ElementsAre("stage_1", "checkin_bonous", "checkin_02", "free_gift_50", "gold_parade_100", "place_01"));
}

TEST_F(RuleReportsTest, TheGameServiceHearsOfAClearAtOnceAndOfEarlierOnesAtTheStart) {
    UseTable("achievement_gameservice", R"([{"ios_id":"two","level":2}, {"ios_id":"three","level":3},
                                            {"ios_id":"four","level":4}])");
    GameServiceManager::Instance().Init();
    GameServiceManager::Instance().Login({}, {});
    RunFrames(5);

    // Skipping levels reports nothing, so the win of level 3 sends "three" alone. Init then
    // catches up on "two", while level 4 is still ahead.
    SkipLevels(2);
    WinLevel(3);
    EXPECT_THAT(ReadProfileFile("achievements.json"), AllOf(HasSubstr("three"), Not(HasSubstr("two"))));
    Controller::Init();
    EXPECT_THAT(ReadProfileFile("achievements.json"), AllOf(HasSubstr("two"), Not(HasSubstr("four"))));
}
