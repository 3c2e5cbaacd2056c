/*
 * Two pure functions are checked without a stage: one bends a velocity that lies too close to an
 * axis, the other finds the bounce off two neighbouring bricks.
 */
#include <gtest/gtest.h>

#include "stage/balls/Rebound.h"

namespace {

TEST(Rebound, BendsOnlyABallThatWouldStayOnAnAxis) {
    const struct {
        Vec2 velocity;
        float previousY;
        Vec2 expected;
    } cases[] = {
        {{10, 0}, 0.3f, {10, -0.25f}},
        {{-10, 0}, -0.3f, {-10, 0.25f}},
        {{10, 0.05f}, 1, {10, 0.25f}},
        {{-10, -0.05f}, 1, {-10, 0.25f}},
        {{10, -0.2f}, 1, {10, -0.2f}},
        {{0, -10}, 1, {-0.25f, -10}},
        {{0, 10}, -1, {0.25f, 10}},
        {{0.05f, 10}, 1, {0.25f, 10}},
        {{-0.05f, 10}, 1, {-0.05f, 10}},
        {{-0.05f, -10}, 1, {0.25f, -10}},
        {{3, 4}, 1, {3, 4}},
    };
    for (const auto& [velocity, previousY, expected] : cases) {
        const Vec2 direction = Rebound::GetBallDirection(velocity, {0.5f, previousY});
        EXPECT_LT(Length(direction - Normalized(expected)), 1e-6f) << velocity.x << ", " << velocity.y;
    }
}

TEST(Rebound, TwoBricksInLineAreOneFlatWall) {
    const Vec2 previous(0.6f, 0.8f);
    // Bricks one above the other form an upright wall, so only x turns round; side by side they
    // turn y. Diagonal neighbours share no flat face and give no result.
    EXPECT_EQ(Rebound::OffSeam({1, 0}, {1, 0.65f}, previous), Vec2(-0.6f, 0.8f));
    EXPECT_EQ(Rebound::OffSeam({1, 2}, {1.65f, 2}, previous), Vec2(0.6f, -0.8f));
    EXPECT_FALSE(Rebound::OffSeam({1, 2}, {1.65f, 2.65f}, previous));
}

}  // namespace
