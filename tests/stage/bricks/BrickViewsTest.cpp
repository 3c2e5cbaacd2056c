/*
 * Checks brick views by what can be seen and touched: their sprites, sizes, opacity and tags, and
 * how a thrown ball meets them. The fixture builds a brick's data, stores it in the tile grid and
 * dresses a view with it, and the views it makes share one hit counter. A throw that counts hits
 * also sets the counter back to zero, so that the next one starts afresh. The tests move time on
 * themselves, by frames or seconds, before they read an animated state.
 */
#include "data/board/Board.h"
#include "data/board/BrickKinds.h"
#include "data/views/BrickData.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/bricks/GameBombBrick.h"
#include "stage/bricks/GameGuardBrick.h"
#include "stage/bricks/TileViewTest.h"

namespace {

using Shape = BRICK_SHAPE;
using BrickEvent = BRICK_EVENT_TYPE;
using enum BRICK_COLOR_TYPE;
using enum BRICK_ROTATION_TYPE;

class BrickViewsTest : public TileViewTest {
protected:
    /// Left out of `row`, the size is one cell and the hit points are 10.
    GameBrickItem& Place(TableGameBrick row, BrickEvent event = BrickEvent::NONE) {
        // Fields that a designated initialiser leaves out are zero, so Place({}) gives a square of
        // one cell at column 0, row 0. The event comes from the parameter and overwrites whatever
        // the row held.
        row.w = std::max(row.w, 1);
        row.h = std::max(row.h, 1);
        row.hp = row.hp > 0 ? row.hp : 10;
        row.e = event;
        // The member follows the brick placed last. A test that places two and then reads m_brick
        // sees the second, while the tile grid still holds the first.
        m_brick = BaseBrickData::GetBrickData(*Data::Brick::GetBrickData(row.t), row);
        m_brick->posiX = row.x;
        m_brick->posiY = row.y;
        Data::Ingame::m_arrayTiles(row.x, row.y) = m_brick;
        GameBrickItem& view = *GameBrickItem::GetGameBrick(*m_brick, &m_board);
        view.GetNode().SetLocalPosition(Board::PositionOf(row.x, row.y));
        view.SetData(m_brick, [this](BaseBrickData&) { ++m_hits; });
        return view;
    }

    /// How many hits a ball reports that is thrown upwards from there.
    int HitsFrom(Vec2 from) {
        // The ball is gone before the count is read, so it cannot add a hit to a later throw.
        Throw(from, {0, 1}).Destroy();
        return std::exchange(m_hits, 0);
    }

    static SpriteRenderer& Block(const GameBrickItem& view) {
        return *Part(view, "m_spriteRenderBlock").Get<SpriteRenderer>();
    }

    std::shared_ptr<BaseBrickData> m_brick;
    int m_hits = 0;
};

TEST_F(BrickViewsTest, EveryShapeButTheDeflectorReportsTheBallsThatHitIt) {
    for (const BrickData& kind : Data::Brick::bricks) {
        SCOPED_TRACE(kind.index);
        GameBrickItem& view = Place({.t = kind.type});
        EXPECT_EQ(HitsFrom({0, -1}), kind.type == Shape::tele ? 0 : 1);
        // All kinds are placed in the same cell, so the old view has to go before the next one is
        // thrown at.
        Destroy(&view);
    }
}

TEST_F(BrickViewsTest, EveryShapeColourAndEventHasItsPictures) {
    for (const BrickData& kind : Data::Brick::bricks) {
        SCOPED_TRACE(kind.index);
        for (int color = 0; color < static_cast<int>(MAX); ++color) {
            EXPECT_TRUE(SpriteManager::GetBrick(kind.type, BRICK_COLOR_TYPE(color)));
        }
        if (kind.type == Shape::unbreakable) continue;
        EXPECT_TRUE(SpriteManager::GetSplash(kind.type) && SpriteManager::GetShadow(kind.type));
    }
    for (int event = 0; event <= static_cast<int>(BrickEvent::saw_left); ++event) {
        EXPECT_TRUE(SpriteManager::GetBrickEvent(BrickEvent(event))) << event;
        EXPECT_TRUE(SpriteManager::GetReadyEventBrick(BrickEvent(event))) << event;
    }
}

TEST_F(BrickViewsTest, ColourStepsWithEveryTenthLostAndEveryRound) {
    GameBrickItem& view = Place({.hp = 10, .c = purple});
    // Starting from purple at 10 points, the brick is still purple at 9, turns yellow at 7 and
    // blue at 6. A count below zero leaves it blue, and the label still prints it as it is, "-1".
    for (const auto& [hp, color] : {std::pair{9, purple}, {7, yellow}, {6, blue}, {-1, blue}}) {
        m_brick->hp = hp;
        view.SetHp();
        EXPECT_EQ(Block(view).GetSprite(), SpriteManager::GetBrick(Shape::square, color)) << hp;
        EXPECT_EQ(Part(view, "number").Get<Text>()->GetText(), std::to_string(hp));
    }
    // A round steps the colour without any loss of points, here from blue to green, and the record
    // has to change along with the picture.
    view.SetNextRound();
    EXPECT_EQ(m_brick->As<ColorBrickData>()->color, green);
    EXPECT_EQ(Block(view).GetSprite(), SpriteManager::GetBrick(Shape::square, green));
}

TEST_F(BrickViewsTest, HitsShareOneFlashAndLeaveNothingBehindWhenTheBrickIsHidden) {
    GameBrickItem& view = Place({});
    view.CollisionEffect();
    RunSeconds(0.09);
    // The second hit comes while 0.09 seconds have passed since the first. The flash must be over
    // 0.08 seconds later, 0.17 after the first, so repeated hits cannot keep it lit.
    view.CollisionEffect();
    EXPECT_TRUE(Shows(view, "m_spriteCollisionEffectFront"));
    RunSeconds(0.08);
    EXPECT_FALSE(Shows(view, "m_spriteCollisionEffectFront"));

    Data::Ingame::enableSplash = true;
    view.CollisionEffect();
    RunFrames(2);
    EXPECT_TRUE(Shows(view, "m_spriteSplashEffect"));
    // Hiding the view cuts its animations off halfway. Shown again, it must have no flash or
    // splash left over, and its number must be back at full scale.
    view.SetActive(false);
    view.SetActive(true);
    EXPECT_FALSE(Shows(view, "m_spriteCollisionEffectFront") || Shows(view, "m_spriteSplashEffect"));
    EXPECT_EQ(Part(view, "number").Scale(), Vec3(1));
}

TEST_F(BrickViewsTest, AFullBoardOfFlashingBricksDrawsInThreeBatches) {
    constexpr int kEventCount = static_cast<int>(BrickEvent::saw_left) + 1;
    // The shift centres eleven columns that lie 0.65 apart: the last is at 10 * 0.65 = 6.5, and
    // half of that is 3.25.
    m_board.SetLocalPosition(Vec2(-3.25f, -4));
    Data::Ingame::enableSplash = true;
    for (int cell = 0; cell < Data::Ingame::mapX * Data::Ingame::mapY; ++cell) {
        const int x = cell % Data::Ingame::mapX;
        const int y = cell / Data::Ingame::mapX;
        // Columns 0 to 4 hold squares and columns 5 to 10 the shapes numbered 0 to 5, while the
        // events cycle over the cells. Cell 16, for example, is column 5 of row 1 and gets shape
        // 0. The mixture is there to show that differing pictures do not break up the batches.
        Place({.x = x, .y = y, .t = x < 5 ? Shape::square : Shape(x - 5)}, BrickEvent(cell % kEventCount))
            .CollisionEffect();
    }
    RunFrames();
    SceneRenderer renderer;
    EXPECT_EQ(renderer.Render().batches.size(), 3u);
}

TEST_F(BrickViewsTest, BricksOfSeveralCellsCoverThemAll) {
    GameBrickItem& big = Place({.w = 3, .h = 2});
    // The picture is 0.02 smaller than its cells: 3 * 0.65 - 0.02 = 1.93 wide and 2 * 0.65 - 0.02
    // = 1.28 high.
    EXPECT_TRUE(IsNear(Block(big).Size(), {1.93f, 1.28f}));
    EXPECT_EQ(HitsFrom({1.5f, -1}), 1);
    // The cells end at 1.3 + 0.325 = 1.625. A ball of radius 0.1 thrown at 1.8 reaches no further
    // left than 1.7 and passes by.
    EXPECT_EQ(HitsFrom({1.8f, -1}), 0);

    Data::Ingame::enableSplash = true;
    big.CollisionEffect();
    const std::vector<LineRenderer*> edges = big.GetNode().GetAll<LineRenderer>();
    EXPECT_EQ(std::ranges::count_if(edges, &Component::IsActive), 4);
    EXPECT_TRUE(IsNear(edges[1]->Points().back(), {1.62f, 0.97f}));

    GameBrickItem& tall = Place({.x = 5, .w = 1, .h = 3, .t = Shape::event_2});
    // A standing brick of this shape uses a lying picture turned by 90 degrees, so the long side
    // comes first in the sprite's size. The collider is not turned and has its long side in y.
    EXPECT_TRUE(IsNear(Block(tall).Size(), {1.93f, 0.63f}));
    EXPECT_EQ(Block(tall).GetNode().Angle(), 90);
    EXPECT_TRUE(IsNear(tall.GetNode().Get<BoxCollider>()->Size(), {0.64f, 1.94f}));
}

TEST_F(BrickViewsTest, ShuttersAndGhostsAlternateByRound) {
    GameBrickItem& shutters = Place({.x = 4, .t = Shape::open_and_close});
    GameBrickItem& ghost = Place({.t = Shape::transparency});
    for (const bool isOddRound : {true, false}) {
        // A brick that enters the board is still fading in when its first round ends.
        ghost.AppearNewBlock();
        ghost.SetNextRound();
        shutters.SetNextRound();
        RunSeconds(0.6);
        // Only the ghost stands in column 0, in the path of this ball; the shutters are in column
        // 4 and are judged by their parts. After the first round the ghost lets balls through at a
        // quarter of its opacity, and after the second it is solid again.
        EXPECT_EQ(HitsFrom({0, -1}), isOddRound ? 0 : 1);
        EXPECT_FLOAT_EQ(Block(ghost).Opacity(), isOddRound ? 0.25f : 1);
        EXPECT_EQ(Shows(shutters, "m_objOpen"), isOddRound);
        EXPECT_NE(Shows(shutters, "m_objClose"), isOddRound);
    }
}

TEST_F(BrickViewsTest, ASawTakesTheBallsOnItsSideOnly) {
    const std::pair<BrickEvent, Vec2> saws[] = {{BrickEvent::saw_up, {0, 1}},
                                                {BrickEvent::saw_right, {1, 0}},
                                                {BrickEvent::saw_down, {0, -1}},
                                                {BrickEvent::saw_left, {-1, 0}}};
    for (const auto& [event, sawSide] : saws) {
        GameBrickItem& view = Place({}, event);
        for (const auto& [_, side] : saws) {
            // The ball is made here rather than by Throw, because the subscription has to be in
            // place before it moves. The tag is copied out on contact, as the ball is destroyed
            // straight after the throw.
            Node* ball = Instantiate("TestBall");
            std::string tag;
            const Subscription watch = ball->Get<Rigidbody>()->m_eventCollisionEnter.Subscribe(
                [&](const Contact& contact) { tag = contact.otherNode.Tag(); });
            Throw(side, -side, ball).Destroy();
            EXPECT_EQ(tag, side == sawSide ? "sawtooth" : "Untagged");
        }
        // Four balls are thrown but three hits are counted: the one that meets the saw does not
        // reach the brick's own callback.
        EXPECT_EQ(std::exchange(m_hits, 0), 3);
        Destroy(&view);
    }
}

TEST_F(BrickViewsTest, ALockOpensWhenTheKeyArrives) {
    // With the board scaled, local and world positions differ, so the key effect matches the key
    // only if it is placed in world space.
    m_board.SetScale(0.8f);
    const GameBrickItem& key = Place({.x = 6, .y = 3}, BrickEvent::key);
    // The lock is placed after the key so that m_brick refers to the lock in the checks below. It
    // must still be locked at 0.4 seconds and open by 0.6.
    GameBrickItem& lock = Place({.x = 1, .y = 8}, BrickEvent::locks);
    lock.Unlock(*key.GetData());
    EXPECT_TRUE(IsNear(Part(lock, "m_objKeyEffect").WorldPosition(), key.GetNode().WorldPosition()));
    RunSeconds(0.4);
    EXPECT_TRUE(m_brick->As<GameNormalBrickData>()->isLock);
    RunSeconds(0.2);
    EXPECT_FALSE(m_brick->As<GameNormalBrickData>()->isLock);
    EXPECT_FALSE(Shows(lock, "m_spriteEvent") || Shows(lock, "m_objKeyEffect"));
}

TEST_F(BrickViewsTest, ADeflectorPointsWhereItSendsTheBallAndGivesWayOnItsOpenSide) {
    struct Case {
        BRICK_ROTATION_TYPE rotation;
        int x, y;
        std::string_view tag;
        Vec2 way;
        float setback;
    };
    for (const Case& each :
         {Case{ROTATION_0, 0, 5, "topleft", {-1, 1}, -0.2f}, Case{ROTATION_90, 5, 5, "bottomleft", {-1, -1}, 0.2f},
          Case{ROTATION_180, 10, 0, "bottomright", {1, -1}, 0}, Case{ROTATION_270, 10, 5, "topright", {1, 1}, -0.2f}}) {
        SCOPED_TRACE(each.tag);
        const GameBrickItem& view = Place({.x = each.x, .y = each.y, .t = Shape::tele, .r = each.rotation});
        EXPECT_EQ(view.GetNode().Tag(), each.tag);
        // The arrows' world angle is turned into a unit vector, so the diagonal it is compared
        // with has to be normalised as well.
        EXPECT_TRUE(IsNear(DirectionAt(Part(view, "m_transArrows").WorldAngle()), Normalized(each.way)));
        EXPECT_EQ(view.GetNode().Get<Collider>()->Offset(), Vec2(0, each.setback));
    }
}

TEST_F(BrickViewsTest, DynamiteIsUnseenUntilItsEntranceWhichEndsInItsCells) {
    auto& bomb = static_cast<GameBombBrick&>(Place({.x = 2, .y = 7, .w = 2, .h = 2, .t = Shape::bomb}));
    EXPECT_FALSE(Block(bomb).IsActive());
    // The handle turns false when the routine ends, which is what the wait below looks for.
    const RoutineHandle entrance = bomb.Start(bomb.ShowFirstEffect());
    EXPECT_NEAR(Block(bomb).GetNode().WorldPosition().x, 0, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return !entrance; }, 1.1));
    EXPECT_TRUE(Block(bomb).IsActive());
    // The middle of two by two cells lies half a cell beyond the first one, so column 2 and row 7
    // give 2.5 and 7.5.
    EXPECT_TRUE(IsNear(Block(bomb).GetNode().WorldPosition(), Vec2(2.5f, 7.5f) * ConstData::blockGap));
}

TEST_F(BrickViewsTest, AGuardStopsBallsOnlyWhileItIsShown) {
    GameGuardBrick& guard = *Instantiate<GameGuardBrick>();
    for (const auto& [isActive, isAnimate] :
         {std::pair{false, false}, {false, true}, {true, true}, {false, true}, {true, false}}) {
        // One guard goes through all the states in turn, so each change is tested from the state
        // before it. The ball falls towards it, and an upward velocity afterwards means that it
        // bounced.
        guard.SetData(isActive, isAnimate);
        Node& ball = Throw({0, 1}, {0, -1});
        EXPECT_EQ(ball.Get<Rigidbody>()->Velocity().y > 0, isActive);
        ball.Destroy();
    }
}

}  // namespace
