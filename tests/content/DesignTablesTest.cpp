/*
 * Loads the design tables afresh for each test and checks what the rest of the game takes for
 * granted about them: how many rows there are and how they are numbered, that odds add up, that
 * offers come in reach, and that brick outlines are sound. The last test goes further and plays
 * all levels in order with a simulated player, whose income has to cover what is bought on the
 * way. A change to rewards, prices or opening levels therefore shows up there first.
 */
#include <map>

#include "data/tables/Table.h"
#include "data/views/ConstData.h"
#include "engine/core/Math.h"
#include "support/EngineTest.h"

namespace {

class DesignTablesTest : public EngineTest {
protected:
    void SetUp() override { ASSERT_TRUE(Table::LoadData()); }
};

/// Whether there are that many rows, numbered in order from `first`.
template <class Row>
bool IsNumbered(const std::vector<Row>& rows, size_t count, int Row::*number = &Row::index, int first = 0) {
    // Each row visited raises the expected number by one, so with a first of 1 the rows 1, 2, 3
    // pass and 1, 3 stop at the second row. A wrong count fails before any row is read.
    return rows.size() == count && std::ranges::all_of(rows, [&](const Row& row) { return row.*number == first++; });
}

TEST_F(DesignTablesTest, HaveTheRowsThatTheScreensAndRulesCountOn) {
    EXPECT_TRUE(IsNumbered(Table::Level::tableLevels, 1000, &TableLevel::level, 1));
    EXPECT_TRUE(IsNumbered(Table::Achievement::tableAchievements, 6));
    EXPECT_TRUE(IsNumbered(Table::Ball::tableBalls, 24));
    EXPECT_TRUE(IsNumbered(Table::Brick::tableBricks, 13));
    EXPECT_TRUE(IsNumbered(Table::DailyBonus::dailyBonus, 7));
    EXPECT_TRUE(IsNumbered(Table::Inapp::tableInapp, 12));
    EXPECT_TRUE(IsNumbered(Table::Item::tableItems, 4));
    EXPECT_TRUE(IsNumbered(Table::Parade::tableParades, 5));
    EXPECT_TRUE(IsNumbered(Table::Pass::tableCoinPasses, 100));
    EXPECT_TRUE(IsNumbered(Table::Pass::tableCashPasses, 100));
    EXPECT_TRUE(IsNumbered(Table::Place::tablePlaces, 10));
    EXPECT_TRUE(IsNumbered(Table::PlayTime::tablePlayTimes, 5));
    EXPECT_TRUE(IsNumbered(Table::Reward::tableDailyFreeRewards, 3));
    EXPECT_TRUE(IsNumbered(Table::Spy::tableSpies, 20));
    for (const TablePlace& place : Table::Place::tablePlaces)
        EXPECT_TRUE(IsNumbered(Table::Place::GetTablePlaceItems(place.name), 10)) << place.name;

    for (const auto& wheel : {Table::LuckyWheel::tableLuckyWheelFrees, Table::LuckyWheel::tableLuckyWheelAds}) {
        EXPECT_TRUE(IsNumbered(wheel, 8));
        int percent = 0;
        for (const TableLuckyWheel& slot : wheel) {
            percent += slot.probability;
            EXPECT_TRUE(slot.type == REWARD_TYPE::COIN || slot.type == REWARD_TYPE::CASH) << "It would pay nothing";
        }
        // The slots' odds are whole percentages, so they must make up exactly 100 on each wheel.
        EXPECT_EQ(percent, 100);
    }

    // The gift screen promises this sum in its text.
    int gifts = 0;
    for (const TableDailyFreeReward& gift : Table::Reward::tableDailyFreeRewards) gifts += gift.reward_count;
    EXPECT_EQ(gifts, 230);
}

TEST_F(DesignTablesTest, AllThatTheyOfferCanBeHadWithinTheCampaign) {
    constexpr int kEarlyLevels = 15;
    for (const TableItem& booster : Table::Item::tableItems) {
        const auto offers = [&](const TableFreeItem& row) {
            // Only offers up to level 15 are counted, so a booster may be offered again later but
            // needs exactly one early offer.
            return row.type == ITEM_TYPE(booster.index) && row.level <= kEarlyLevels;
        };
        EXPECT_EQ(std::ranges::count_if(Table::FreeItem::tableFreeItems, offers), 1) << booster.name;
    }
    for (const TableParade& step : Table::Parade::tableParades) EXPECT_NE(step.type, PURCHASE_TYPE::INAPP);
    for (const TableBall& ball : Table::Ball::tableBalls) EXPECT_LE(ball.require_level, ConstData::levelCount);
    for (const auto& pass : {Table::Pass::tableCoinPasses, Table::Pass::tableCashPasses}) {
        EXPECT_TRUE(std::ranges::is_sorted(pass, {}, &TablePass::level));
        // Since the rows are sorted, the last one has the highest level and speaks for them all.
        EXPECT_LE(pass.back().level, ConstData::levelCount);
    }

    constexpr int kFirstMaleSpy = 11;
    for (const TableSpy& spy : Table::Spy::tableSpies) {
        SCOPED_TRACE(spy.name);
        // Indices 0 to 10 are female and the rest male, which gives 11 and 9 of the 20 spies.
        EXPECT_EQ(spy.gender, spy.index < kFirstMaleSpy ? GENDER::FEMALE : GENDER::MALE);
        // The comparison works both ways: spy 001 must be open from the start, and no other may
        // be.
        EXPECT_EQ(spy.open == 0, spy.name == "001");
        EXPECT_LE(spy.open, ConstData::levelCount);
    }
}

TEST_F(DesignTablesTest, EveryFifthLevelIsSpecialAndTheKindsShareThemEqually) {
    std::map<MISSION_TYPE, int> specials;
    for (const TableLevel& row : Table::Level::tableLevels) {
        // Also two-sided: a special level off the multiples of five fails, and so does a plain one
        // on them.
        EXPECT_EQ(row.mission != MISSION_TYPE::BRICK, row.level % 5 == 0) << row.level;
        if (row.mission != MISSION_TYPE::BRICK) ++specials[row.mission];
    }
    // Of 1000 levels 200 are special, so 50 of each means that four kinds are in use.
    for (const auto& [mission, count] : specials) EXPECT_EQ(count, 50);
    // Levels count from 1 and the vector from 0, so level 5 is row 4.
    for (const int guided : {5, 15}) EXPECT_EQ(Table::Level::tableLevels[guided - 1].mission, MISSION_TYPE::GIRL);
}

TEST_F(DesignTablesTest, EveryBrickHasAConvexOutlineInItsCellWithItsNumberInside) {
    constexpr float kHalfCell = 0.32f;
    // The sign of the cross product tells the side. From (0, 0) to (1, 0), the point (0, 1) gives
    // 1 > 0 and is on the left; a point on the line itself gives 0 and is not.
    const auto isLeftOf = [](Vec2 from, Vec2 to, Vec2 point) {
        return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
    };
    for (const TableBrick& brick : Table::Brick::tableBricks) {
        // A brick that doesn't rotate has rows for turn 0 only, so just that one is checked.
        for (int turns = 0; turns < (brick.rotation ? 4 : 1); ++turns) {
            SCOPED_TRACE(brick.name + " turned " + std::to_string(turns));
            const auto pointsIn = [&](const auto& rows) {
                std::vector<Vec2> points;
                for (const auto& row : rows) {
                    // Keeps the order of the table, which has to be the order of the outline for
                    // the checks below.
                    if (row.type == BRICK_SHAPE(brick.index) && row.rotation == BRICK_ROTATION_TYPE(turns))
                        points.emplace_back(row.x, row.y);
                }
                return points;
            };
            const std::vector<Vec2> label = pointsIn(Table::Brick::tableBrickHpPosi);
            const std::vector<Vec2> corners = pointsIn(Table::Brick::tableBrickShape);
            ASSERT_EQ(label.size(), 1u);
            // A circle may do without corners, in which case the loop below has nothing to check.
            EXPECT_TRUE(corners.size() >= 3 || BRICK_SHAPE(brick.index) == BRICK_SHAPE::circle);
            for (size_t i = 0; i < corners.size(); ++i) {
                // The remainder joins the last corner to the first, so the outline closes and
                // every corner is once the next one.
                const Vec2 next = corners[(i + 1) % corners.size()];
                EXPECT_LE(std::max(std::abs(next.x), std::abs(next.y)), kHalfCell);
                // If each following corner lies to the left of the edge before it, the outline
                // bends only one way. The label is inside when it lies to the left of every edge.
                EXPECT_TRUE(isLeftOf(corners[i], next, corners[(i + 2) % corners.size()]));
                EXPECT_TRUE(isLeftOf(corners[i], next, label[0]));
            }
        }
    }
}

/// A player who watches no advertisement and takes no daily reward, and buys everything as soon as they can.
struct ThriftyPlayer {
    // The level must be set first, as CountAtLevel compares with it. Income comes before spending,
    // and a finished place can add coins before the balls and spies are paid.
    void Clear(const TableLevel& row) {
        level = row.level;
        coin += row.coin + ConstData::passCoinFree * CountAtLevel(Table::Pass::tableCoinPasses, &TablePass::level);
        cash += row.cash + ConstData::passCachFree * CountAtLevel(Table::Pass::tableCashPasses, &TablePass::level);
        Decorate();
        for (const TableBall& ball : Table::Ball::tableBalls) {
            // Bought whether or not the coins suffice. The balance may go below zero, and the test
            // looks for that after each level.
            if (ball.require_level == level) coin -= ball.require_gemstone;
        }
        // On average the fifth card wins a spy, after four that each give a little back.
        constexpr int kSpyCost = 5 * ConstData::openCardCoin - 4 * ConstData::openCardFailCoin;
        // The spy that opens at 0 costs nothing here, since levels begin at 1.
        coin -= kSpyCost * CountAtLevel(Table::Spy::tableSpies, &TableSpy::open);
    }

    void Decorate() {
        // The number of finished places doubles as the index of the one being decorated. The loop
        // runs on after a place is finished, because its reward may already pay for items of the
        // next.
        while (placeLevels.size() < Table::Place::tablePlaces.size()) {
            const TablePlace& place = Table::Place::tablePlaces[placeLevels.size()];
            const std::vector<TablePlaceItem> items = Table::Place::GetTablePlaceItems(place.name);
            // Keeps nextItem, so saving for the same item goes on after the next level.
            if (cash < items[nextItem].price) return;
            cash -= items[nextItem].price;
            decorationLevels.push_back(level);
            if (++nextItem < items.size()) continue;
            nextItem = 0;
            coin += place.coin;
            cash += place.cash;
            placeLevels.push_back(level);
        }
    }

    template <class Row>
    int CountAtLevel(const std::vector<Row>& rows, int Row::*column) const {
        return static_cast<int>(std::ranges::count(rows, level, column));
    }

    int level = 0;
    int coin = 0;
    int cash = 0;
    // Index among the items of the current place; starts again at 0 with each new place.
    size_t nextItem = 0;
    /// After which level each was bought, and each was finished.
    std::vector<int> decorationLevels;
    std::vector<int> placeLevels;
};

TEST_F(DesignTablesTest, PricesKeepPaceWithAPlayerWhoWatchesNoAdvertisement) {
    ThriftyPlayer player;
    for (const TableLevel& row : Table::Level::tableLevels) {
        player.Clear(row);
        ASSERT_GE(player.coin, 0) << "A ball or a spy is out of reach at level " << row.level;
    }
    // All places must be finished before the first and last entries below mean anything.
    ASSERT_EQ(player.placeLevels.size(), Table::Place::tablePlaces.size());
    EXPECT_LE(player.decorationLevels.front(), 5);
    // Allows levels 37 to 43 for the first finished place.
    EXPECT_NEAR(player.placeLevels.front(), 40, 3);
    EXPECT_GT(player.placeLevels.back(), 900) << "The last levels have nothing to play for";
}

}  // namespace
