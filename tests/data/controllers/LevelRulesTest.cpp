/*
 * Checks what an attempt at a level changes and what is kept afterwards. Prepare writes a map and
 * starts an attempt, which resets the state in Data::Ingame; Ingame and Level calls then act on
 * the current level, and the tests read the result there or in the saved level. WinLevel and
 * SkipLevels are used where only the progress matters and not the course of the attempt.
 */
#include "data/controllers/AchievementController.h"
#include "engine/core/Action.h"
#include "support/GameDataTest.h"

using namespace Controller;
namespace Play = Data::Ingame;

namespace {

class LevelRulesTest : public GameDataTest {
protected:
    void Prepare(int level) {
        // The map has to be there before InitData, which sets up the level chosen by SetLevel.
        WriteLevelMap(level, R"({"w":11,"h":13})");
        Ingame::SetLevel(level);
        ASSERT_TRUE(Ingame::InitData());
    }

    // The reference leads into the live save data, so a test sees changes at once.
    static SaveLevel& Saved(int level) { return *Data::Level::GetLevelData(level)->saveData; }
    static int Counted(ACHIEVEMENT_TYPE type) {
        return Data::Achievement::GetAchievementData(type)->saveData->achievementCount;
    }

    // A level of another kind than level 1: it gets three stars whatever the score and takes no
    // splash offer.
    static constexpr int kRescueLevel = 5;
};

}  // namespace

TEST_F(LevelRulesTest, OnlyTheFirstClearPaysAndItIsSavedAtOnce) {
    UseTable("level", R"([{"level":1,"coin":30,"cash":7}, {"level":2}])");
    Prepare(1);
    EXPECT_TRUE(Play::isFirstClearMap);
    Level::ClearLevel();
    Prepare(1);
    EXPECT_FALSE(Play::isFirstClearMap);
    Level::ClearLevel();

    // Nothing is saved explicitly before this restart, so the values below survive only if
    // ClearLevel saved them itself.
    RestartEngine();
    LoadGameData();
    EXPECT_EQ(Player().coin, 30);
    EXPECT_EQ(Player().cash, 7);
    EXPECT_EQ(Player().clearLevel, 1);
    // The second clear adds nothing to the mystery box or the achievement either; one clear is
    // worth 10 and 1.
    EXPECT_EQ(Player().mysteryCoin, 10);
    EXPECT_EQ(Counted(ACHIEVEMENT_TYPE::LEVEL_CLEAR), 1);

    WinLevel(5000);
    EXPECT_EQ(Saved(2).state, LOCK_STATE::COMPLETE) << "past the end, the last level is played";
}

TEST_F(LevelRulesTest, EveryFifteenthLevelAddsABall) {
    SkipLevels(13);
    // Level 15 is won twice, and the repeat must not add a second ball.
    for (const auto& [level, balls] : {std::pair{14, 0}, {15, 1}, {15, 1}, {16, 1}}) {
        WinLevel(level);
        EXPECT_EQ(Player().additiveBall, balls) << level;
        EXPECT_NE(Saved(level + 1).state, LOCK_STATE::CLOSE);
    }
}

TEST_F(LevelRulesTest, StarsFollowTheScoreAndNeverFall) {
    Play::secondStarScore = 50;
    Play::maxStarScore = 100;
    int held = 0;
    // The second star is reached at its score of 50, but the third needs more than 100. The last
    // row scores 0 and keeps the three stars already held.
    for (const auto& [score, stars] : {std::pair{49, 1}, {50, 2}, {100, 2}, {101, 3}, {0, 3}}) {
        Ingame::SetScore(score);
        WinLevel(1);
        EXPECT_EQ(Saved(1).star, stars) << score;
        // The exchange yields the stars held before this win and stores the new number for the
        // next round.
        EXPECT_EQ(Data::Level::GetLevelData(1)->prevStarCount, std::exchange(held, stars));
    }
    WinLevel(kRescueLevel);
    EXPECT_EQ(Saved(kRescueLevel).star, 3);
    // The total is not the number of stars held: the two levels won here have six between them.
    EXPECT_EQ(Level::GetTotalStarCount(), 600);
}

TEST_F(LevelRulesTest, ASplashTakesAFullGauge) {
    Prepare(1);
    // A full gauge is 5. At 4 the splash is refused and the energy is kept.
    Ingame::SetSplashEnergy(4);
    Ingame::SetSplash(/*isEnable=*/true, /*isAds=*/false);
    EXPECT_FALSE(Play::enableSplash);
    EXPECT_EQ(Play::splashEnergyCount, 4);

    Ingame::AddSplashEnergy();
    // The second call finds the gauge full and must not push it past 5.
    Ingame::AddSplashEnergy();
    EXPECT_EQ(Play::splashEnergyCount, 5);
    Ingame::SetSplash(/*isEnable=*/true, /*isAds=*/false);
    EXPECT_TRUE(Play::enableSplash);
    EXPECT_EQ(Play::splashEnergyCount, 0);
    // Only the splash that was really started counts; the refused one does not.
    EXPECT_EQ(Counted(ACHIEVEMENT_TYPE::USE_SPLASH), 1);
}

TEST_F(LevelRulesTest, TheSplashForAnAdvertisementIsForBrickLevelsUntilTakenOrNotNeeded) {
    Prepare(kRescueLevel);
    Level::SetEnableAdsSplash(true);
    EXPECT_FALSE(Saved(kRescueLevel).enableAdsSplash);

    // Three things end the offer: gaining energy, clearing the level or taking the splash. Taking
    // it stands last so that enableSplash can still be checked after the loop. It needs no energy,
    // as Prepare has just emptied the gauge.
    const Action endings[] = {Ingame::AddSplashEnergy, Level::ClearLevel, [] { Ingame::SetSplash(true, true); }};
    for (const Action& end : endings) {
        // The offer is stored for the current level, so the level is chosen first. Prepare must
        // then leave the offer standing.
        Ingame::SetLevel(1);
        Level::SetEnableAdsSplash(true);
        Prepare(1);
        EXPECT_TRUE(Saved(1).enableAdsSplash);
        end();
        EXPECT_FALSE(Saved(1).enableAdsSplash);
    }
    EXPECT_TRUE(Play::enableSplash);
}

TEST_F(LevelRulesTest, ContinuesAndHelpLastForOneAttempt) {
    Prepare(1);
    Ingame::Continue(/*isAds=*/false);
    Ingame::Continue(/*isAds=*/true);
    // Only the continue without an advertisement is counted; the other uses up the one that an
    // advertisement allows.
    EXPECT_EQ(Play::continueGemCount, 1);
    EXPECT_FALSE(Play::isEnableContinueAds);
    EXPECT_EQ(Play::splashEnergyCount, 5);
    Ingame::AddScore(70);
    Ingame::AddBuffBall(3);
    Ingame::SetAddBallWithAds(true);
    Ingame::SetGuardBrick(true);

    Prepare(1);
    // These counters do not go below zero, so a sum of 0 means that each was reset.
    EXPECT_EQ(Play::continueGemCount + Play::splashEnergyCount + Play::score + Play::addBallWithBuff, 0);
    EXPECT_TRUE(Play::isEnableContinueAds);
    EXPECT_FALSE(Play::enableAddBallWithAds || Play::enableGuardBrick);
}

TEST_F(LevelRulesTest, OnlyAnOfferOfOneFreeBoosterRunsOut) {
    UseTable("freeItem", R"([{"level":1,"type":2,"count":1}, {"level":2,"count":2}, {"level":3,"count":0}])");
    using enum FREE_ITEM_STATE;
    // Three uses are more than any count in the table. The offer of one is used up, the offer of
    // two stays free and a count of 0 is endless.
    for (const auto& [level, state] : {std::pair{1, NOT_FREE}, {2, ENABLE_FREE}, {3, INFINITE_FREE}}) {
        Prepare(level);
        EXPECT_NE(Play::freeItemInfo->state, NOT_FREE);
        for (int use = 0; use < 3; ++use) Ingame::UseFreeItem(Play::freeItemInfo->type);
        EXPECT_EQ(Play::freeItemInfo->state, state);
    }
    // Level 4 has no row in the table, so there is no offer at all.
    Prepare(4);
    EXPECT_FALSE(Play::freeItemInfo);
}

TEST_F(LevelRulesTest, InterstitialsComeMoreOftenAfterLevels30And100) {
    // An advertisement comes on every third call up to level 29, on every second from 30 and on
    // every call from 100. Six calls end on an advertisement in all three rhythms, so each row
    // starts counting afresh.
    for (const auto& [cleared, expected] : {std::pair{29, "--A--A"}, {30, "-A-A-A"}, {99, "-A-A-A"}, {100, "AAAAAA"}}) {
        SkipLevels(cleared);
        std::string results;
        while (results.size() < 6) results += Level::IsEnableLevelInterAds() ? 'A' : '-';
        EXPECT_EQ(results, expected) << cleared;
    }
}
