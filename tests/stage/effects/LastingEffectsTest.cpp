/*
 * Checks the effects that stay in place and are shown repeatedly: laser beams, lightning, the
 * camera shake and the alert. Much of it concerns a second call made while the first still runs,
 * which may leave the timing alone, restart it or replace the first altogether, depending on the
 * effect. The rest compares lengths and counts with the size of the board.
 */
#include "data/board/Board.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "stage/effects/EffectLaser.h"
#include "stage/effects/EffectLightning.h"
#include "stage/effects/EffectShake.h"
#include "stage/effects/EffectsTest.h"

namespace {

using LastingEffectsTest = EffectsTest;

/// Where the arms that show end, rounded to whole cells from the beam's own.
std::vector<IVec2> ArmEnds(const EffectLaser& laser, float overshoot) {
    std::vector<IVec2> ends;
    for (const SpriteRenderer* arm : laser.GetNode().GetAll<SpriteRenderer>()) {
        if (!arm->IsActive() || !arm->GetNode().Name().starts_with("m_sprite")) continue;
        // The arm extends along its own y axis, so its tip, less the overshoot, is taken to world
        // space and divided by the cell spacing.
        const Vec2 cells = Vec2(arm->GetNode().ToWorld({0, arm->Size().y - overshoot, 0})) / ConstData::blockGap;
        // Rounding could hide a beam of the wrong length, so the tip must already lie on a whole
        // cell.
        EXPECT_NEAR(Length(cells - Vec2(std::round(cells.x), std::round(cells.y))), 0, 1e-3);
        ends.emplace_back(std::round(cells.x), std::round(cells.y));
    }
    return ends;
}

TEST_F(LastingEffectsTest, LaserBeamsReachTheEdgesOfTheBoard) {
    using enum BUFF_TYPE;
    // The board has columns 0 to 10 and rows 0 to 13. From column 3, row 5 a beam goes 13 - 5 = 8
    // cells up and 10 - 3 = 7 to the right. A diagonal stops at the nearer edge, so from column 8,
    // row 12 the one up and right gets min(2, 1) = 1 cell.
    const std::tuple<BUFF_TYPE, IVec2, float, std::vector<IVec2>> cases[] = {
        {LASER_UPDOWN, {3, 5}, 0.325f, {{0, 8}, {0, -5}}},
        {LASER_LEFTRIGHT, {3, 5}, 0.325f, {{7, 0}, {-3, 0}}},
        {LASER_CROSS, {3, 5}, 0.65f, {{0, 8}, {7, 0}, {0, -5}, {-3, 0}}},
        {LASER_X, {3, 5}, 2, {{7, 7}, {5, -5}, {-3, -3}, {-3, 3}}},
        {LASER_X, {8, 12}, 2, {{1, 1}, {2, -2}, {-8, -8}, {-1, 1}}},
        {LASER_X, {10, 0}, 2, {{0, 0}, {0, 0}, {0, 0}, {-10, 10}}},
        {LASER_CIRCLE, {3, 5}, 0, {}},
    };
    EffectLaser& laser = *Instantiate<EffectLaser>();
    for (const auto& [type, cell, overshoot, ends] : cases) {
        // The data is set one row too high and then moved, so the lengths are right only if the
        // move works them out again.
        laser.SetData(cell.x, cell.y + 1, type);
        laser.ChangePosition(cell.x, cell.y);
        laser.ShowEffect();
        EXPECT_EQ(ArmEnds(laser, overshoot), ends) << static_cast<int>(type) << " at column " << cell.x;
    }
}

TEST_F(LastingEffectsTest, ALaserFlashIsNeitherProlongedNorLeftOn) {
    EffectLaser& laser = *Instantiate<EffectLaser>();
    const Node& beam = *laser.GetNode().Find("m_objLine");
    laser.SetData(3, 5, BUFF_TYPE::LASER_UPDOWN);
    laser.ShowEffect();
    RunFrames(4);
    laser.ShowEffect();
    EXPECT_TRUE(beam.IsActive());
    // Seven frames after the first call the beam must be off, although the second call came only
    // three frames ago.
    RunFrames(3);
    EXPECT_FALSE(beam.IsActive());

    laser.ShowEffect();
    laser.SetActive(false);
    laser.SetActive(true);
    EXPECT_FALSE(beam.IsActive());
}

TEST_F(LastingEffectsTest, LightningStrikesUpToFiveBricksUntilAMomentAfterTheLastHit) {
    EffectLightning& lightning = *Instantiate<EffectLightning>();
    const auto bolts = [&] {
        std::vector<LineRenderer*> lines = lightning.GetNode().GetAll<LineRenderer>();
        std::erase_if(lines, [](const LineRenderer* line) { return !line->IsActive(); });
        return lines;
    };
    constexpr int kLinesPerBolt = 2;
    lightning.Init();
    // Seven bricks are given but only five are struck. The bolt's end is relative to its start, so
    // column 6, row 1 seen from column 2, row 2 is (4, -1).
    lightning.ShowEffect(2, 2, std::vector(7, BrickAt(6, 1)));
    ASSERT_EQ(bolts().size(), 5 * kLinesPerBolt);
    EXPECT_EQ(bolts()[0]->Points().back(), Board::PositionOf(4, -1));

    RunSeconds(0.3);
    // The new strike replaces the old bolts at once and starts the wait again, so the 0.4 seconds
    // count from here.
    lightning.ShowEffect(2, 2, {BrickAt(0, 9)});
    EXPECT_EQ(bolts().size(), kLinesPerBolt);
    EXPECT_NEAR(SecondsUntil([&] { return bolts().empty(); }), 0.4, kFrameSlack);
}

TEST_F(LastingEffectsTest, AShakeSwingsAboutItsOriginAndASecondOneTakesOver) {
    const Vec3 origin{1, 2, -10};
    Node& camera = Node::Create("camera");
    camera.SetLocalPosition(origin);
    EffectShake& shake = camera.Add<EffectShake>();
    std::string completed;
    shake.PlayShake(5, 0.2f, [&] { completed += "first"; });
    RunFrames(3);
    shake.PlayShake(0.4f, 0.5f, [&] { completed += "second"; });

    for (int swing = 0; swing < 10; ++swing) {
        // The camera changes sides every two frames, so the sign is flipped on odd swings to keep
        // the offset positive. Its limit is the strength of the second shake, 0.4, not the 5 of
        // the first.
        const float offset = (camera.WorldPosition().x - origin.x) * (swing % 2 == 0 ? 1 : -1);
        EXPECT_GT(offset, 0);
        EXPECT_LE(offset, 0.4f);
        RunFrames(2);
    }
    RunSeconds(0.3);
    // The replaced shake never reports its completion, and the camera returns exactly to where it
    // began.
    EXPECT_EQ(completed, "second");
    EXPECT_EQ(camera.WorldPosition(), origin);
}

TEST_F(LastingEffectsTest, TheAlertCoversTheSameWorldOnEveryBoardWidth) {
    Node& alert = Part("alert");
    // Going from 15 columns down to 9 also shows that surplus signs are switched off again.
    for (const int columns : {15, 9}) {
        SetColumns(columns);
        alert.SetActive(true);
        const std::vector<SpriteRenderer*> sprites = alert.GetAll<SpriteRenderer>();
        // The first sprite is the cover, whose size is checked below, so the count of signs starts
        // after it.
        const auto signs = std::count_if(sprites.begin() + 1, sprites.end(), std::mem_fn(&Component::IsActive));
        EXPECT_EQ(signs, columns);
        EXPECT_LT(Length(sprites[0]->Size() * alert.WorldScale() - Vec2(7.2f, 9.2f)), 1e-3);
        alert.SetActive(false);
    }
}

}  // namespace
