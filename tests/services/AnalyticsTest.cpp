/*
 * Calls the analytics manager as the game would and compares what four services recorded: mobile,
 * attribution, engine and progression. Taking a service's events empties its journal, so a check
 * covers just the calls made since the one before. Tests that look at later events go through Boot
 * first, because Init itself reports an event on a fresh profile.
 */
#include "data/enums/ItemEnums.h"
#include "data/views/SpyData.h"
#include "engine/scene/Singleton.h"
#include "services/ServicesTest.h"
#include "services/ads/ImpressionData.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/MobileAnalyticsManager.h"
#include "services/analytics/MobileAnalyticsStarter.h"

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    void SetUp() override {
        if (CAROM_DEVELOPER) GTEST_SKIP() << "A developer's build has no analytics back-ends";
    }

    static AnalyticsManager& Report() { return AnalyticsManager::Instance(); }

    void Boot() {
        Report().Init();
        // On a first run Init sends first_open to attribution. Taking it here lets a test's own
        // list start empty.
        TakeEvents("attribution");
    }
    /// What each of the four services has heard since the last call.
    void ExpectHeard(const Lines& mobile, const Lines& attribution, const Lines& engine = {},
                     const Lines& progression = {}) {
        EXPECT_EQ(TakeEvents("mobile"), mobile);
        EXPECT_EQ(TakeEvents("attribution"), attribution);
        // When the caller leaves these two lists out they are empty, which asserts that both
        // services heard nothing.
        EXPECT_EQ(TakeEvents("engine"), engine);
        EXPECT_EQ(TakeEvents("progression"), progression);
    }
    void ExpectNamed(const Lines& names) { ExpectHeard(names, names); }
};

TEST_F(AnalyticsTest, NamedEventsReachMobileAndAttributionOnly) {
    using enum ITEM_TYPE;
    Boot();
    Report().ShowAds();
    Report().ShowRewardAds5Times();
    Report().ShowRewardAds10Times();
    Report().ShowInterstitialAds10Times();
    Report().ShowInterstitialAds20Times();
    ExpectNamed({"af_ad_view", "ad_reward05", "ad_reward10", "ad_view10", "ad_view20"});

    Report().PlaceComplete(3);
    Report().GetMysteryBox();
    // The gender picks girl or man. The number isn't simply the index plus one: index 0 for a
    // woman gives 01, but index 12 for a man gives 02.
    Report().GetSpy({.index = 0, .gender = GENDER::FEMALE});
    Report().GetSpy({.index = 12, .gender = GENDER::MALE});
    ExpectNamed({"place_03", "Mystery_case", "spy_girl01", "spy_man02"});

    for (int gift = 1; gift <= 4; ++gift) Report().DailyFree(gift);
    ExpectNamed({"free_gift_50", "free_gift_70", "free_gift_110", "free_gift_110"});

    // Six steps give five names, so a step can pass without a report.
    for (int step = 1; step <= 6; ++step) Report().Parade(step);
    ExpectNamed({"gold_parade_100", "gold_gold_parade_350_ad", "gold_parade_350", "gold_gold_parade_1000_pay",
                 "gold_parade_1000"});

    for (const ITEM_TYPE item : {REDUCE_HP, ADD_BALL, REMOVE_LASTLINE, GUADIAN_BRICK}) Report().BuyItem(item, false);
    Report().BuyItem(REMOVE_LASTLINE, true);
    Report().BuyPackageItem();
    ExpectNamed({"thunder_item_gold", "addBall_item_gold", "laser_item_gold", "shield_item_gold", "laser_item_ad",
                 "item_pack_1500g"});

    Report().ShowAdsAddBall();
    Report().Continue(true);
    Report().Continue(false);
    Report().Retry();
    ExpectNamed({"ball_add_50", "continue_ads", "continue_gold", "retry"});
}

TEST_F(AnalyticsTest, OnlyTheFirstClearOfAMilestoneIsReported) {
    Boot();
    // The range runs past both ends of the milestones, and levels such as 0, 90 and 1100 must stay
    // silent. The four calls on a milestone together yield one event, so each journal holds 8 + 8
    // + 10 = 26 names.
    for (int level = 0; level <= 1100; ++level) {
        Report().StageStart(level);
        Report().StageFail(level);
        Report().StageComplete(level);
        Report().StageClear(level);
    }
    Lines names;
    for (int level : {1, 5, 15, 125, 150, 250, 350, 450}) names.push_back("stage_" + std::to_string(level));
    for (int level = 10; level <= 80; level += 10) names.push_back("stage_" + std::to_string(level));
    for (int level = 100; level <= 1000; level += 100) names.push_back("stage_" + std::to_string(level));
    EXPECT_THAT(TakeEvents("mobile"), testing::UnorderedElementsAreArray(names));
    EXPECT_THAT(TakeEvents("attribution"), testing::UnorderedElementsAreArray(names));
    // The first two journals were emptied just above, so this adds that the engine and progression
    // heard nothing.
    ExpectNamed({});
}

TEST_F(AnalyticsTest, CheckInsAlsoReachTheEngineAndBoostersOnlyTheEconomy) {
    Boot();
    // Each check-in sends checkin_bonous and the second day adds checkin_02, which makes three
    // events from two calls.
    Report().DailyBonus(1);
    Report().DailyBonus(2);
    Report().GetItem(ITEM_TYPE::ADD_BALL, 5);
    Report().UseItem(ITEM_TYPE::REDUCE_HP, 1);
    const Lines checkIns = {"checkin_bonous", "checkin_bonous", "checkin_02"};
    ExpectHeard(checkIns, checkIns, checkIns,
                {R"(source{"currency":"count","amount":5,"itemType":"ADD_BALL","itemId":"ADD_BALL"})",
                 R"(sink{"currency":"count","amount":1,"itemType":"REDUCE_HP","itemId":"REDUCE_HP"})"});
}

TEST_F(AnalyticsTest, ImpressionsReachMobileOnlyInTheDevicesNumberFormat) {
    m_options.locale = "de_DE";
    RestartEngine();
    Boot();
    // The tiny value must be written out as 0,00005 and not as 5e-05. Without a revenue the value
    // is an empty string.
    const ImpressionData paid{"net", "unit", "video", 0.25}, tiny{"net", "unit", "video", 0.00005},
        unpaid{"net", "unit", "video"};
    // The last pointer is null and yields no event: four calls, three lines.
    for (const ImpressionData* data : {&paid, &tiny, &unpaid, {}}) Report().ImpressionSuccessEvent(data);
    const std::string start = R"(ad_impression{"ad_platform":"HouseAds","ad_source":"net","ad_unit_name":"unit",)"
                              R"("ad_format":"video","currency":"USD","value":)";
    ExpectHeard({start + R"("0,25"})", start + R"("0,00005"})", start + R"(""})"}, {});
}

TEST_F(AnalyticsTest, OnlyTheFirstRunIsReportedAndNothingBeforeInit) {
    Report().Retry();
    Report().Init();
    ExpectHeard({}, {"first_open"});
    // The profile outlives the restart, so the second Init doesn't send first_open again.
    RestartEngine();
    Report().Init();
    ExpectNamed({});
}

TEST_F(AnalyticsTest, AFailedDependencyCheckLeavesMobileUnstartedButHearing) {
    LocalAnalytics::SetFault(LocalAnalytics::Fault::MissingDependency);
    Boot();
    MobileAnalyticsStarter::Init();
    RunFrames();
    EXPECT_TRUE(LoggedError("Missing"));
    EXPECT_FALSE(Singleton<MobileAnalyticsManager>().m_isInit);
    Report().Retry();
    ExpectNamed({"retry"});

    // A failed start isn't final: once the fault is gone, Init succeeds in the same engine.
    LocalAnalytics::SetFault(LocalAnalytics::Fault::None);
    MobileAnalyticsStarter::Init();
    RunFrames();
    EXPECT_TRUE(Singleton<MobileAnalyticsManager>().m_isInit);
}

TEST_F(AnalyticsTest, AJournalIsCappedAndKeepsTheLatest) {
    AnalyticsJournal journal("busy");
    // Forty lines of an eighth each come to five times the limit. The two files together may hold
    // less than 2.25 times the limit, so older lines must have been dropped. A file may pass the
    // limit, but by less than one filler line.
    const std::string filler(AnalyticsJournal::kMaxBytes / 8, 'x');
    for (int i = 0; i < 40; ++i) journal.Write(filler);
    journal.Write("latest");
    for (const char* file : {"analytics/busy.jsonl", "analytics/busy.old.jsonl"}) {
        EXPECT_LT(ReadProfileFile(file).size(), AnalyticsJournal::kMaxBytes + filler.size());
    }
    EXPECT_THAT(TakeEvents("busy"), testing::Contains("latest"));
}

}  // namespace
