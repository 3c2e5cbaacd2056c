/*
 * Damage is dealt to a board that stands alone, by single hits, bombs, lasers, missiles, lightning
 * and boosters. Patterns are checked by filling the board with bricks of 50 hit points and
 * comparing each cell with a reach function of its distance from the source. Shielded supplies
 * three bricks of 9 that resist most attacks, so a 9 that survives shows they were spared. Effects
 * that travel need time to run before their result is read.
 */
#include <algorithm>
#include <set>

#include "stage/board/BoardAloneTest.h"
#include "stage/bricks/GameGuardBrick.h"

namespace {

using BoardDamage = BoardAloneTest;
using Event = BRICK_EVENT_TYPE;
using Shape = BRICK_SHAPE;

// Which cells something reaches, by their distance from it along each axis.
using Reach = bool (*)(int dx, int dy);
constexpr Reach kNowhere = [](int, int) { return false; };
// Distances are absolute, so one rule covers both sides: from (4, 5) this takes in columns 3 to 5
// and rows 4 to 6.
constexpr Reach kAround = [](int dx, int dy) { return dx <= 1 && dy <= 1; };
constexpr Reach kRow = [](int, int dy) { return dy == 0; };
constexpr Reach kColumn = [](int dx, int) { return dx == 0; };
constexpr Reach kCross = [](int dx, int dy) { return dx == 0 || dy == 0; };
constexpr Reach kDiagonals = [](int dx, int dy) { return dx == dy; };

constexpr int kFull = 50;

// On a board filled with kFull, the bricks within reach of `from` have `hp` and the rest are untouched.
void ExpectReach(PositionData from, Reach reach, int hp) {
    for (const PositionData cell : BoardCells::ByRows()) {
        // The source is left out, since it may be a buff or a brick that has just broken.
        if (cell == from) continue;
        const auto brick = BoardTiles::BrickAt(cell.x, cell.y);
        const bool isReached = reach(std::abs(cell.x - from.x), std::abs(cell.y - from.y));
        // A cell without a brick reads as 0, so an expected `hp` of 0 means broken.
        EXPECT_EQ(brick ? brick->hp : 0, isReached ? hp : kFull) << cell.x << ", " << cell.y;
    }
}

std::vector<std::shared_ptr<BaseBrickData>> BricksWith(int hp) {
    auto bricks = BoardTiles::All<BaseBrickData>();
    std::erase_if(bricks, [hp](const auto& brick) { return brick->hp != hp; });
    return bricks;
}

// A shut, a locked and an unbreakable brick, along row `y` from column 0.
TestMap Shielded(int y) {
    TestMap map;
    map.Shape(0, y, 9, Shape::open_and_close).Brick(1, y, 9, Event::locks);
    return map.Shape(2, y, 9, Shape::unbreakable);
}

TEST_F(BoardDamage, ShutFadedLockedAndUnbreakableBricksTakeNothing) {
    Play(Shielded(5).Shape(3, 5, 9, Shape::transparency));
    for (int x = 0; x < 4; ++x) Hit(x, 5);
    // The transparency brick starts solid and drops from 9 to 8, while the other three keep 9.
    EXPECT_EQ((std::array{Hp(0, 5), Hp(1, 5), Hp(2, 5), Hp(3, 5)}), (std::array{9, 9, 9, 8}));

    ASSERT_TRUE(EndRound());
    // The round has moved the row down from 5 to 4 and swapped the two changing bricks: the shut
    // one is now open and falls to 8, the other has faded and stays at 8.
    for (const int x : {0, 3}) Hit(x, 4);
    EXPECT_EQ((std::array{Hp(0, 4), Hp(3, 4)}), (std::array{8, 8}));
}

TEST_F(BoardDamage, ABrickBreaksOnceHoweverOftenItIsHit) {
    Play(TestMap().Shape(2, 5, 2, Shape::event_1, {2, 1}));
    // Strikes the second cell of a brick two cells wide. Two hits use up its hit points, and the
    // other three fall on a brick that is already broken.
    Hit(3, 5, 5);
    EXPECT_EQ(m_broken, 1);
    EXPECT_TRUE(BoardTiles::All().empty());
    EXPECT_TRUE(BoardAgrees(*m_stage));
}

TEST_F(BoardDamage, ASplashReachesTheNeighboursEvenFromABreakingBrick) {
    Play(TestMap().Brick(4, 5, 1).Fill(kFull));
    // Has to follow Play, which resets this data.
    Data::Ingame::enableSplash = true;
    Hit(4, 5);
    ExpectReach({4, 5}, kAround, kFull - 1);
}

TEST_F(BoardDamage, EachBombBreaksItsPattern) {
    const std::pair<Event, Reach> bombs[] = {{Event::bomb, kAround},         {Event::bomb_left_right, kRow},
                                             {Event::bomb_up_down, kColumn}, {Event::bomb_4direction, kCross},
                                             {Event::bomb_x, kDiagonals},    {Event::gift, kNowhere}};
    for (const auto& [event, reach] : bombs) {
        // The corner cell shows that a pattern is cut off at the edges of the board.
        for (const PositionData cell : {PositionData{4, 5}, PositionData{0, 0}}) {
            SCOPED_TRACE(static_cast<int>(event));
            Play(TestMap().Brick(cell.x, cell.y, 1, event).Fill(kFull));
            Hit(cell.x, cell.y);
            ExpectReach(cell, reach, 0);
        }
    }
}

TEST_F(BoardDamage, BombsChainTouchBuffsBreakBigBricksAndSpareTheShielded) {
    TestMap map = Shielded(5);
    map.Brick(4, 5, 1, Event::bomb_left_right).Buff(5, 5, BUFF_TYPE::ADD_BALL_2).Brick(6, 5, kFull, Event::bomb);
    Play(map.Shape(7, 3, kFull, Shape::square, {2, 2}));
    // The row bomb touches the buff in (5, 5) and sets off the bomb in (6, 5). That one touches
    // the same buff again, hence two entries, and reaches (7, 4), a corner of the big brick.
    Hit(4, 5);
    EXPECT_EQ(BricksWith(9), BoardTiles::All<BaseBrickData>());
    EXPECT_EQ(BrickCount(), 3);
    EXPECT_EQ(m_touched, (std::vector{BUFF_TYPE::ADD_BALL_2, BUFF_TYPE::ADD_BALL_2}));
}

TEST_F(BoardDamage, EachLaserHitsItsPatternOnce) {
    using enum BUFF_TYPE;
    const std::pair<BUFF_TYPE, Reach> lasers[] = {{LASER_UPDOWN, kColumn}, {LASER_LEFTRIGHT, kRow},
                                                  {LASER_CROSS, kCross},   {LASER_X, kDiagonals},
                                                  {LASER_CIRCLE, kAround}, {MOVING_BAR, kNowhere}};
    for (const auto& [type, reach] : lasers) {
        SCOPED_TRACE(static_cast<int>(type));
        Play(TestMap().Buff(1, 2, type).Fill(kFull));
        m_board->ApplyBuff(type, 1, 2);
        ExpectReach({1, 2}, reach, kFull - 1);
    }

    Play(TestMap().Shape(2, 4, kFull, Shape::square, {3, 2}));
    m_board->ApplyBuff(LASER_LEFTRIGHT, 0, 5);
    // Row 5 crosses three cells of this brick, yet it loses a single point.
    EXPECT_EQ(Hp(2, 4), kFull - 1);
}

TEST_F(BoardDamage, MissilesBreakThreePlainBricksOnArrival) {
    TestMap map = Shielded(8);
    map.Brick(4, 8, 9, Event::lightning).Shape(5, 8, 9, Shape::square, {2, 1}).Brick(4, 2, 1, Event::missile);
    for (int x = 0; x < 5; ++x) map.Brick(x, 5, kFull);
    Play(map);
    Hit(4, 2);
    // Right after the hit all five plain bricks stand, since the missiles are still on their way.
    // Later two are left, and the five bricks of 9, among them the lightning and the big one, are
    // untouched.
    EXPECT_EQ(BricksWith(kFull).size(), 5);
    RunSeconds(4);
    EXPECT_EQ(BricksWith(kFull).size(), 2);
    EXPECT_EQ(BricksWith(9).size(), 5);
}

TEST_F(BoardDamage, ALaserBrickScattersTwoToFourLasersWhereTheyHitSomething) {
    std::set<size_t> counts;
    // The number of lasers is random, so the board is played twenty times to let 2, 3 and 4 each
    // turn up.
    for (int attempt = 0; attempt < 20; ++attempt) {
        Play(TestMap().Brick(4, 1, 1, Event::laser).Brick(2, 6, kFull).Brick(6, 4, kFull));
        Hit(4, 1);
        RunSeconds(3);
        ASSERT_TRUE(BoardAgrees(*m_stage));
        const auto lasers = BoardTiles::All<GameBuffData>();
        counts.insert(lasers.size());
        for (const auto& laser : lasers) {
            EXPECT_GE(laser->posiY, 3);
            // Earlier lasers have already taken hit points, so each one is measured against the
            // sum just before it.
            const int before = Hp(2, 6) + Hp(6, 4);
            m_board->ApplyBuff(laser->type, laser->posiX, laser->posiY);
            // Only two cells suit a cross, and they may be taken.
            if (laser->type == BUFF_TYPE::LASER_CROSS && lasers.size() > 2) continue;
            EXPECT_LT(Hp(2, 6) + Hp(6, 4), before);
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
}

TEST_F(BoardDamage, AKeyOpensTheLocksWhenItArrives) {
    Play(TestMap().Brick(1, 5, 1, Event::key).Brick(6, 5, 9, Event::locks));
    Hit(1, 5);
    // The key is still flying and this hit is lost. Of the two hits only the later one counts,
    // from 9 to 8.
    Hit(6, 5);
    RunSeconds(0.6);
    Hit(6, 5);
    EXPECT_EQ(Hp(6, 5), 8);
}

TEST_F(BoardDamage, LightningBricksShareFiveTargetsUntilOneIsGone) {
    Play(TestMap().Brick(0, 0, 9, Event::lightning).Brick(1, 0, 2, Event::lightning).Fill(kFull));
    Hit(0, 0);
    Hit(1, 0, 2);  // The hit that breaks it strikes no more.
    // Both bricks strike the same five targets once each, so these stand at 50 - 2 = 48.
    const auto first = BricksWith(kFull - 2);
    ASSERT_EQ(first.size(), 5);

    m_board->ExplosionBrick(*first[0], /*isEnableSFX=*/false);
    Hit(0, 0);
    // With one of the five gone a new set is drawn. Old targets fall from 48 to 47 and new ones
    // from 50 to 49, five in all, and at least one must be new as only four old ones remain.
    EXPECT_EQ(BricksWith(kFull - 1).size() + BricksWith(kFull - 3).size(), 5);
    EXPECT_FALSE(BricksWith(kFull - 1).empty());
}

TEST_F(BoardDamage, LightningThatSplashesBackOntoItselfEnds) {
    // Close to the largest value of a 32-bit int, so the bricks outlast any chain of strikes and
    // the chain has to end by itself.
    constexpr int kEndless = 2'000'000'000;
    // The first pass has targets that never break, the second has targets that break in the middle
    // of the chain.
    for (const int targetHp : {kEndless, 2}) {
        TestMap map;
        map.Brick(3, 5, kEndless, Event::lightning).Brick(5, 5, kEndless, Event::lightning);
        for (int x = 2; x <= 6; ++x) map.Brick(x, 4, targetHp).Brick(x, 6, targetHp);
        Play(map);
        Data::Ingame::enableSplash = true;
        Hit(3, 5, 10);
        // Only (3, 5) is hit directly, so any loss here has come through the chain.
        EXPECT_LT(Hp(5, 5), kEndless);
        EXPECT_TRUE(BoardAgrees(*m_stage));
    }
}

TEST_F(BoardDamage, TheBigBombForcesAllButTheUnbreakable) {
    Play(Shielded(5).Shape(4, 5, kFull, Shape::square, {2, 2}).Buff(7, 5, BUFF_TYPE::ADD_BALL_1));
    m_board->ExplosionBigBomb();
    // The shut, the locked and the big brick, which counts once for its four cells. The
    // unbreakable one and the buff are left, and neither keeps the board from being clear.
    EXPECT_EQ(m_forced, 3);
    EXPECT_EQ(BoardTiles::All().size(), 2);
    EXPECT_TRUE(m_board->IsClear());
}

TEST_F(BoardDamage, TheHalvingBoosterBreaksTheWeakAndSparesTheShielded) {
    Play(Shielded(5).Brick(3, 5, 5).Brick(4, 5, 6).Brick(5, 5, 11));
    m_board->ApplyItem(ITEM_TYPE::REDUCE_HP, {});
    int x = 0;
    // The 5 breaks, 6 falls to 3 and 11 to 6, while the three shielded bricks keep their 9.
    for (const int hp : {9, 9, 9, 0, 3, 6}) EXPECT_EQ(Hp(x++, 5), hp);
}

TEST_F(BoardDamage, LinesAreRemovedByForceWhereThereIsSomethingToBreak) {
    TestMap map = Shielded(3);
    Play(map.Shape(8, 1, 9, Shape::unbreakable).Shape(4, 3, 9, Shape::square, {1, 2}).Brick(6, 4, 9).Brick(6, 7, 9));
    m_board->ApplyItem(ITEM_TYPE::REMOVE_LASTLINE, {});
    // Row 1 holds only an unbreakable brick and is passed over. Row 3 gives three: the shut, the
    // locked and the tall brick.
    EXPECT_EQ(m_forced, 3);
    EXPECT_TRUE(m_board->RemoveRandomVerticalLine());
    // Column 6 is the only one left with anything to break, so the random choice is certain and
    // adds its two bricks.
    EXPECT_EQ(m_forced, 5);
    EXPECT_FALSE(m_board->RemoveLastLine(/*isEnableSFX=*/false));
    EXPECT_FALSE(m_board->RemoveRandomVerticalLine());
}

TEST_F(BoardDamage, GuardsCoverTheHalfAwayFromTheLauncherForOneRound) {
    for (const float launcherX : {-1.f, 1.f}) {
        Play(TestMap(10).Brick(0, 5, 1));
        m_board->ApplyItem(ITEM_TYPE::GUADIAN_BRICK, {launcherX, 0, 0});
        const auto guards = m_stage->GetAll<GameGuardBrick>();
        EXPECT_EQ(guards.size(), 4);
        for (const GameGuardBrick* guard : guards) {
            EXPECT_TRUE(guard->IsActive());
            // The launcher stands at -1 or 1, so a product below -1 puts the guard on the other
            // side, more than one unit from the middle.
            EXPECT_LT(guard->GetNode().WorldPosition().x * launcherX, -1);
        }
        EXPECT_TRUE(Data::Ingame::enableGuardBrick);
        ASSERT_TRUE(EndRound());
        EXPECT_FALSE(Data::Ingame::enableGuardBrick);
    }
}

}  // namespace
