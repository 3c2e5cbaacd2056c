/*
 * Checks when a new day begins and how long the countdown to it runs, also where clocks change or
 * the player moves to another time zone. The tests set the zone and the virtual clock, call
 * CheckNewDate and take an event of the daily bonus as the sign of a new day. The zone is an
 * environment variable of the whole process, so the fixture remembers the machine's own value and
 * puts it back at the end.
 */
#include <cstdlib>
#include <ctime>

#include "data/controllers/DailyBonusController.h"
#include "data/controllers/UserController.h"
#include "engine/core/Calendar.h"
#include "support/GameDataTest.h"

namespace {

// Spelt out as rules, so that no time-zone database is needed.
constexpr const char* kBerlin = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kHavana = "CST5CDT,M3.2.0/0,M11.1.0/1";  // skips one midnight and has another twice
// Hour 24 of a Saturday is the midnight that ends it. In September the clock jumps from there to
// 01:00, and in April it goes back to 23:00, so the last hour of Saturday comes twice.
constexpr const char* kSantiago = "CLT4CLST,M9.1.6/24,M4.1.6/24";
constexpr const char* kLondon = "GMT0BST,M3.5.0/1,M10.5.0";

class NewDayTest : public GameDataTest {
protected:
    NewDayTest() {
        // The value is copied because setenv may invalidate the pointer. An empty optional means
        // that TZ was not set, which differs from an empty text.
        if (const char* zone = std::getenv("TZ")) m_ownZone = zone;
    }
    ~NewDayTest() override { SetZone(m_ownZone ? m_ownZone->c_str() : nullptr); }

    static void SetZone(const char* zone) {
        zone ? setenv("TZ", zone, /*overwrite=*/1) : unsetenv("TZ");
        // Makes the C library take over the changed variable.
        tzset();
    }

    bool BeginsNewDay(DateTime now) {
        Calendar::SetVirtualNow(now);
        Controller::User::CheckNewDate();
        // Take also clears the count, so each call answers only for its own moment.
        return m_newDays.Take() > 0;
    }
    bool BeginsNewDay(const LocalTime& now) { return BeginsNewDay(DateTime::FromLocal(now)); }

    static std::string CountdownAt(const LocalTime& now) {
        Calendar::SetVirtualNow(DateTime::FromLocal(now));
        return Controller::User::GetStrRemainNextDay();
    }

private:
    std::optional<std::string> m_ownZone;
    EventCounter m_newDays{Controller::DailyBonus::m_eventChangeDailyBonus};
};

}  // namespace

TEST_F(NewDayTest, BeginsAtFirstAndThenAtMidnightButNeverBackwards) {
    EXPECT_TRUE(BeginsNewDay({2026, 3, 1, 10}));
    EXPECT_FALSE(BeginsNewDay({2026, 3, 1, 23, 59, 59}));
    EXPECT_TRUE(BeginsNewDay({2026, 3, 2}));
    RestartGame();
    EXPECT_FALSE(BeginsNewDay({2026, 3, 2, 18}));
    // An earlier date begins nothing, and the week skipped below counts as one new day, even at
    // seven in the morning.
    EXPECT_FALSE(BeginsNewDay({2026, 2, 20, 12}));
    EXPECT_TRUE(BeginsNewDay({2026, 3, 9, 7}));
}

TEST_F(NewDayTest, BeginsExactlyWhenTheDateChangesAllYearInZonesWithDaylightSaving) {
    constexpr int kHalfHour = 30 * 60;
    for (const char* zone : {kBerlin, kHavana, kSantiago}) {
        SetZone(zone);
        // Loading drops the day reached in the previous zone; otherwise this January would be a
        // step backwards and begin nothing.
        LoadGameData();
        // No date has day 0, so the first step counts as a change, just as a freshly loaded game
        // begins its first day.
        int today = 0;
        // Steps are half hours of real time, not of the wall clock, so a skipped hour is passed
        // over and a repeated one is visited twice.
        for (DateTime now = DateTime::FromLocal({2026, 1, 1}); now.Local().year == 2026;
             now = now.AddSeconds(kHalfHour)) {
            const bool hasDateChanged = std::exchange(today, now.Local().day) != now.Local().day;
            ASSERT_EQ(BeginsNewDay(now), hasDateChanged) << zone << " at " << now.ToIso8601();
        }
    }
}

TEST_F(NewDayTest, FlyingWestDoesNotBeginTheSameDayAgain) {
    SetZone(kBerlin);
    EXPECT_TRUE(BeginsNewDay({2026, 3, 1, 10}));
    SetZone(kLondon);
    // It is already 00:30 on 2 March in Berlin, but the date in London is still the one that has
    // begun.
    EXPECT_FALSE(BeginsNewDay({2026, 3, 1, 23, 30}));
    EXPECT_TRUE(BeginsNewDay({2026, 3, 2}));
}

TEST_F(NewDayTest, TheCountdownTellsTheTimeThatReallyRemains) {
    SetZone(kBerlin);
    EXPECT_EQ(CountdownAt({2026, 3, 1, 22, 58, 30}), "01:01:30");
    EXPECT_EQ(CountdownAt({2026, 3, 2}), "00:00:00");
    // The clock skips an hour on this day, so 22 hours remain at 01:00 instead of 23. In October
    // an hour is repeated, and 22:30 becomes 23:30.
    EXPECT_EQ(CountdownAt({2026, 3, 29, 1}), "22:00:00");
    EXPECT_EQ(CountdownAt({2026, 10, 25, 1, 30}), "23:30:00");
}
