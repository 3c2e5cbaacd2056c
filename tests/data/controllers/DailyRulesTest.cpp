/*
 * Checks the rewards that depend on the day, on playing time, on chance or on cleared levels. The
 * tests move the virtual clock with NextDay, fix the outcome of a draw with RigRoll, and collect
 * what was paid with TakePendingCoins, which empties the pending balance so that the next check
 * starts from zero. Several restart the game halfway to show that a claimed reward stays claimed.
 * Small tables replace the usual ones where the sums matter.
 */
#include "data/controllers/AchievementController.h"
#include "data/controllers/DailyBonusController.h"
#include "data/controllers/DailyFreeController.h"
#include "data/controllers/LuckyWheelController.h"
#include "data/controllers/MysteryController.h"
#include "data/controllers/ParadeController.h"
#include "data/controllers/PassController.h"
#include "data/controllers/PlayTimeController.h"
#include "data/controllers/RandomBoxController.h"
#include "data/controllers/UserController.h"
#include "data/views/FindView.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "support/GameDataTest.h"

using namespace Controller;
using enum REWARD_STATE;

namespace {

class DailyRulesTest : public GameDataTest {
protected:
    static void NextDay() {
        // The clock must be moved before CheckNewDate, which is what notices the new date and
        // renews the daily rewards.
        Calendar::SetVirtualNow(Calendar::Now().Midnight(1));
        User::CheckNewDate();
    }

    static int TakePendingCoins() { return std::exchange(Player().prevCoin, 0); }

    /// Makes the next roll from 0 to 99 come out so.
    static void RigRoll(int roll) {
        // Seeds are tried from 1 upwards until the first roll is the wanted one. That trial uses
        // up the roll, so the same seed is set again. Only the first draw after this call is
        // fixed.
        uint64_t seed = 0;
        do Random::Seed(++seed);
        while (Random::Range(0, 100) != roll);
        Random::Seed(seed);
    }
};

}  // namespace

TEST_F(DailyRulesTest, RepeatingAchievementsAddUpAndDailyOnesPayOnceADay) {
    UseTable("achievement", R"([{"index":0,"type":"REPEAT","complete":10,"reward":100},
                                {"index":1,"type":"DAILY","complete":3,"reward":1}])");
    const auto actThenClaim = [](int actions) {
        for (const auto type : {ACHIEVEMENT_TYPE::LEVEL_CLEAR, ACHIEVEMENT_TYPE::USE_ITEM}) {
            // One call counts as one action, whatever the 5 might suggest: 35 calls give three
            // rewards at 10 actions each, not more.
            for (int i = 0; i < actions; ++i) Achievement::AddAchievement(type, 5);
            // Five claims are more than can be due, so the surplus ones must pay nothing.
            for (int i = 0; i < 5; ++i) Achievement::GetAchievementReward(type);
        }
        return TakePendingCoins();
    };
    // 35 actions pay 3 x 100 with 5 left over, and the daily achievement pays 1 once.
    EXPECT_EQ(actThenClaim(35), 301);
    RestartGame();
    // The repeating count goes from 5 to 7 and the daily reward is already taken, so nothing is
    // due.
    EXPECT_EQ(actThenClaim(2), 0);
    NextDay();
    // The new day clears the daily count but not the repeating one: they now stand at 2 of 3 and 9
    // of 10. One more action completes both and pays 101.
    EXPECT_EQ(actThenClaim(2), 0);
    EXPECT_EQ(actThenClaim(1), 101);
    EXPECT_FALSE(Achievement::IsAnyEnableReward());
}

TEST_F(DailyRulesTest, TheBonusGoesRoundTheWeekAndStartsOverWhenLeftLying) {
    const auto offered = [] { return FindInState(Data::DailyBonus::dailyBonusDatas, ENABLE_REWARD); };
    // The eighth day is offered bonus 0 again, as the week has seven.
    for (const int day : {0, 1, 2, 3, 4, 5, 6, 0}) {
        NextDay();
        const DailyBonusData& bonus = *offered();
        EXPECT_EQ(bonus.index, day);
        DailyBonus::GetReard(bonus);
        EXPECT_EQ(TakePendingCoins(), bonus.reward);
        EXPECT_FALSE(DailyBonus::IsEnableReward());
    }
    // Bonus 1 is offered here but not claimed, so the following day goes back to bonus 0 and bonus
    // 1 returns to waiting.
    NextDay();
    EXPECT_EQ(offered()->index, 1);
    NextDay();
    EXPECT_EQ(offered()->index, 0);
    EXPECT_EQ(Data::DailyBonus::GetDailyBonusData(1)->saveData->state, WAIT);
}

TEST_F(DailyRulesTest, ThereAreThreeGiftsADay) {
    // The fourth claim of the day pays nothing.
    for (const int coins : {50, 70, 110, 0}) {
        DailyFree::GetReward();
        EXPECT_EQ(TakePendingCoins(), coins);
    }
    RestartGame();
    EXPECT_FALSE(Data::DailyFree::enableAlert);

    NextDay();
    EXPECT_TRUE(Data::DailyFree::enableAlert);
    DailyFree::GetReward();
    EXPECT_EQ(Data::DailyFree::currentReward, 50);
}

#if !CAROM_DEVELOPER
TEST_F(DailyRulesTest, PlayTimeOpensRewardsAndTheLastStartsOver) {
    UseTable("playTime", R"([{"index":0,"complete_time":5,"reward":1}, {"index":1,"complete_time":10,"reward":20},
                             {"index":2,"complete_time":30,"reward":300}])");
    // Time is added in seconds while the table counts minutes: 299 is one second short of the
    // first step, and 301 more make 600, which opens the steps at 5 and 10 minutes.
    PlayTime::AddPlayTime(299);
    EXPECT_FALSE(PlayTime::IsAnyEnableReward());
    PlayTime::AddPlayTime(301);
    EXPECT_TRUE(Data::PlayTime::enableAlert);
    // The second claim of step 1 and the claim of step 2, which needs 1800 seconds, pay nothing.
    for (const int index : {1, 1, 2}) PlayTime::GetPlayTimeReward(index);
    EXPECT_EQ(TakePendingCoins(), 20);

    // 600 + 1200 reaches the 30 minutes of the last step. Claiming it sets the time to zero and
    // every step to waiting, even step 0, whose reward was never collected.
    PlayTime::AddPlayTime(1200);
    PlayTime::GetPlayTimeReward(2);
    EXPECT_EQ(TakePendingCoins(), 300);
    EXPECT_EQ(Data::User::playTime, 0);
    for (const PlayTimeData& step : Data::PlayTime::playTimeDatas) EXPECT_EQ(step.saveData->state, WAIT);
}
#endif

TEST_F(DailyRulesTest, TheWheelPaysTheSlotThatTheRollFallsIn) {
    UseTable("luckyWheel_Free", R"([{"index":0,"type":"COIN","count":1,"probability":10},
                                    {"index":1,"type":"CASH","count":20,"probability":20},
                                    {"index":2,"type":"BALL","count":300,"probability":60}])");
    NextDay();
    // Probabilities are added up in row order: slot 0 takes rolls 0 to 9, slot 1 takes 10 to 29
    // and slot 2 takes 30 to 89. Both ends of each range are tried.
    for (const auto& [roll, slot] : {std::pair{0, 0}, {9, 0}, {10, 1}, {29, 1}, {30, 2}, {89, 2}}) {
        RigRoll(roll);
        EXPECT_EQ(LuckyWheel::GetFreeReward()->index, slot) << roll;
    }
    // The rows add up to 90, so a roll of 93 falls in no slot, and the logged 3 is what remains
    // after subtracting them.
    RigRoll(93);
    EXPECT_EQ(LuckyWheel::GetFreeReward(), nullptr);
    EXPECT_TRUE(LoggedError("GetFreeReward null = 3"));

    // Slots 0 and 1 were hit twice each, which gives 2 x 1 coin and 2 x 20 cash.
    EXPECT_EQ(Player().prevCoin, 2);
    EXPECT_EQ(Player().prevCash, 40);
    EXPECT_FALSE(Player().isEnableLuckyWheelFree);
    EXPECT_TRUE(Player().isEnableLuckyWheelAds);
    EXPECT_NE(LuckyWheel::GetAdsReward(), nullptr);
    EXPECT_FALSE(Player().isEnableLuckyWheelAds);
}

TEST_F(DailyRulesTest, ARandomBoxDrawsFromItsOwnRows) {
    UseTable("randomBox", R"([{"boxIndex":1,"count":1,"probability":40}, {"boxIndex":0,"count":2,"probability":100},
                              {"boxIndex":1,"count":3,"probability":40}])");
    // The daily free box owns the rows with boxIndex 1, which cover 0 to 39 and 40 to 79. If the
    // row between them counted too, a roll of 40 would draw 2 instead of 3.
    RigRoll(40);
    EXPECT_EQ(RandomBox::GetRandomBoxData(RANDOM_BOX_TYPE::DAILY_FREE)->rewardCount, 3);
    RigRoll(80);
    EXPECT_EQ(RandomBox::GetRandomBoxData(RANDOM_BOX_TYPE::DAILY_FREE), nullptr);
}

TEST_F(DailyRulesTest, TheMysteryBoxFillsToTheBrimAndPaysFifty) {
    Player().mysteryCoin = 35;
    // A clear adds 10, but the box holds no more than 50, so the third one changes nothing. The
    // alert shows only while the box is full.
    for (const int coins : {45, 50, 50}) {
        Mystery::LevelClear();
        EXPECT_EQ(Player().mysteryCoin, coins);
        EXPECT_EQ(Data::Mystery::enableAlert, coins == 50);
    }
    Mystery::GetReward();
    EXPECT_EQ(TakePendingCoins(), 50);
    EXPECT_FALSE(Mystery::EnableReward());
}

TEST_F(DailyRulesTest, TheParadeIsWalkedInOrderOnceADay) {
    // This refers to the live table rather than a copy, so it can still be read after the restart
    // below.
    const std::vector<ParadeData>& steps = Data::Parade::paradeDatas;
    for (const ParadeData& step : steps) {
        // Exactly one step is open at a time, and claiming it opens the next.
        for (const ParadeData& other : steps) EXPECT_EQ(Parade::IsEnableReward(other), &other == &step);
        Parade::GetReward(step);
        EXPECT_EQ(TakePendingCoins(), step.reward);
    }
    RestartGame();
    EXPECT_FALSE(Data::Parade::enableAlert);
    NextDay();
    EXPECT_TRUE(Data::Parade::enableAlert && Parade::IsEnableReward(steps.front()));
}

TEST_F(DailyRulesTest, APassStepPaysEachRewardOnceItsLevelIsCleared) {
    // The coin table is only written here; the UseTable call after it loads both.
    WriteResource("Table/pass_coin.json", R"([{"index":0,"level":12}])");
    UseTable("pass_cash", R"([{"index":0,"level":12}])");
    EventCounter changes(Pass::m_eventChangePass);

    // The totals run on from row to row. Level 11 is too low; at 12 the free rewards pay 10 and
    // 20, then the others add 30 and 60. The repeated rows must leave the totals alone.
    for (const auto& [cleared, isFree, coins, cash] : {std::tuple{11, true, 0, 0},
                                                       {12, true, 10, 20},
                                                       {12, true, 10, 20},
                                                       {12, false, 40, 80},
                                                       {12, false, 40, 80}}) {
        SkipLevels(cleared);
        Pass::GetRewardCoin(*Data::Pass::GetPassCoinData(0), isFree);
        Pass::GetRewardCash(*Data::Pass::GetPassCashData(0), isFree);
        EXPECT_EQ(Player().prevCoin, coins);
        EXPECT_EQ(Player().prevCash, cash);
    }
    // Two tables with a free and a paid reward make four payments, and refused claims raise no
    // event.
    EXPECT_EQ(changes.Take(), 4);
}
