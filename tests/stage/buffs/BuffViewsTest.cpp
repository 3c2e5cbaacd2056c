/*
 * Checks buff views on an empty board: their pictures, how gates carry a ball, and what a laser
 * view leaves behind when it is hidden. Views are made on the board and then given their data,
 * which can also be done again to an existing view, as when one is reused. The touches of all
 * these views go to one counter.
 */
#include "data/board/Board.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/sprites/SpriteManager.h"
#include "stage/bricks/TileViewTest.h"
#include "stage/buffs/GameBuffItem.h"
#include "stage/effects/EffectLaser.h"

namespace {

using enum BUFF_TYPE;

class BuffViewsTest : public TileViewTest {
protected:
    GameBuffItem& Place(BUFF_TYPE type, int x = 0) {
        GameBuffItem& view = *Instantiate<GameBuffItem>(&m_board);
        view.GetNode().SetLocalPosition(Board::PositionOf(x, 0));
        Dress(view, type);
        return view;
    }

    void Dress(GameBuffItem& view, BUFF_TYPE type) {
        view.SetData(std::make_shared<GameBuffData>(0, 0, type), [this](GameBuffData&) { ++m_touches; });
    }

    /// The picture and angle of all that it shows.
    static auto LookOf(const GameBuffItem& view) {
        // Hidden parts are left out, so two views compare equal when they show the same pictures
        // at the same angles in the same order.
        std::vector<std::pair<const Sprite*, float>> look;
        for (const SpriteRenderer* part : view.GetNode().GetAll<SpriteRenderer>()) {
            if (part->IsActive()) look.emplace_back(part->GetSprite(), part->GetNode().Angle());
        }
        return look;
    }

    int m_touches = 0;
};

TEST_F(BuffViewsTest, EveryTypeHasALookOfItsOwnWhateverTheViewShowedBefore) {
    GameBuffItem& reused = Place(GATE_03_EXIT);
    std::vector<decltype(LookOf(reused))> looks;
    for (int number = 0; number <= static_cast<int>(GATE_03_EXIT); ++number) {
        SCOPED_TRACE(number);
        const auto type = BUFF_TYPE(number);
        EXPECT_TRUE(SpriteManager::GetBuff(type) && SpriteManager::GetReadyBuff(type));
        Dress(reused, type);
        // The reused view must match a fresh one, which proves that nothing of its former type
        // remains. The count below then shows that no earlier type had the same look.
        EXPECT_EQ(LookOf(reused), LookOf(Place(type)));
        EXPECT_EQ(std::ranges::count(looks, LookOf(reused)), 0);
        looks.push_back(LookOf(reused));
    }
}

TEST_F(BuffViewsTest, ABallPassesEachGateOnceInAFlight) {
    Place(GATE_01_ENTER, 0).SetOutTransform(&Place(GATE_01_EXIT, 4).GetNode());
    Place(GATE_03_ENTER, 8);
    const Vec2 belowFirst(0, -0.7f);

    Node& ball = Throw(Board::PositionOf(8, -1), {0, 1});
    EXPECT_NEAR(ball.WorldPosition().x, Board::PositionOf(8, 0).x, 1e-3f) << "a gate without an exit";
    // The same ball flies on, entering at column 0 and leaving at column 4 with its velocity
    // unchanged. Its tag gathers the gates it has used.
    Throw(belowFirst, {0, 1}, &ball);
    EXPECT_NEAR(ball.WorldPosition().x, Board::PositionOf(4, 0).x, 1e-3f);
    EXPECT_TRUE(IsNear(ball.Get<Rigidbody>()->Velocity(), {0, 10}));
    EXPECT_EQ(ball.Tag(), "g1/g3/");

    m_touches = 0;
    // The tag still names the first gate, so this time the ball goes straight up at x = 0, though
    // the touch is reported.
    Throw(belowFirst, {0, 1}, &ball);
    EXPECT_NEAR(ball.WorldPosition().x, 0, 1e-3f);
    EXPECT_EQ(m_touches, 1);
}

TEST_F(BuffViewsTest, AShooterIsTaggedForTheBallsAndFollowsItsAngle) {
    const GameBuffItem& view = Place(RANDOM_360);
    Data::Ingame::random360 = -70;
    RunFrames(2);
    EXPECT_EQ(view.GetNode().Tag(), "RANDOM_360");
    EXPECT_EQ(Part(view, "m_transCannon").Angle(), -70);
}

TEST_F(BuffViewsTest, ALaserKeepsOneBeamAndComesBackFromThePoolAsNew) {
    GameBuffItem& view = Place(LASER_X);
    // Data is set twice on purpose: the second time must not add another beam.
    Dress(view, LASER_X);
    RunFrames();
    EXPECT_EQ(view.GetNode().GetAll<EffectLaser>().size(), 1u);

    const SpriteRenderer& plate = *Part(view, "m_objLaser").Get<SpriteRenderer>();
    // The plate has faded out when the callback runs. Switching the view off there, as a pool
    // would, must restore the opacity and give up the beam, ready for another use.
    view.ShowHideEffect([&] {
        EXPECT_EQ(plate.Opacity(), 0);
        view.SetActive(false);
    });
    RunSeconds(0.4);
    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(plate.Opacity(), 1);
    EXPECT_TRUE(view.GetNode().GetAll<EffectLaser>().empty());
}

TEST_F(BuffViewsTest, AWallFlashesBrieflyWhenItIsHit) {
    const Node& flash = *Instantiate("GameWall")->Find("flash");
    EXPECT_FALSE(flash.IsActive());
    // The ball covers one unit to the left in 0.1 seconds, from 0.8 to the wall and back off it,
    // so the flash is read soon after the hit.
    Throw({0.8f, 0}, {-1, 0});
    EXPECT_TRUE(flash.IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(flash.IsActive());
}

}  // namespace
