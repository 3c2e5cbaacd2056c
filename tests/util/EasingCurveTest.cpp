/*
 * Compares each easing curve with a table of known values at two points, then pins down what
 * happens outside the range from 0 to 1, for unknown types, and for vectors as against numbers.
 */
#include <gtest/gtest.h>

#include "util/EasingCurve.h"

namespace {

using namespace Util::EasingCurve;
using enum EASING_TYPE;

TEST(EasingCurve, EveryCurveHasItsShape) {
    // The values at 0.3 and at 0.8, from `immediate` on.
    const Vec2 expected[] = {
        {0.3000, 0.8000},   {0.3000, 0.8000}, {0.7614, 0.9724},   // immediate, linear, spring
        {0.0900, 0.6400},   {0.5100, 0.9600}, {0.1800, 0.9200},   // Quad
        {0.0270, 0.5120},   {0.6570, 0.9920}, {0.1080, 0.9680},   // Cubic
        {0.0081, 0.4096},   {0.7599, 0.9984}, {0.0648, 0.9872},   // Quart
        {0.0024, 0.3277},   {0.8319, 0.9997}, {0.0389, 0.9949},   // Quint
        {0.1090, 0.6910},   {0.4540, 0.9511}, {0.2061, 0.9045},   // Sine
        {0.0078, 0.2500},   {0.8750, 0.9961}, {0.0312, 0.9922},   // Expo
        {0.0461, 0.4000},   {0.7141, 0.9798}, {0.1000, 0.9583},   // Circ
        {0.0694, 0.6975},   {0.6806, 0.9400}, {0.0450, 0.8862},   // Bounce
        {-0.0802, 0.2942},  {0.9071, 1.0465}, {-0.0788, 1.0926},  // Back
        {-0.0039, -0.1250}, {0.8750, 1.0020}, {-0.0156, 0.9922},  // Elastic
    };
    // The position in the table is the value of the enum, so the rows must keep the order of the
    // enumerators.
    for (int index = 0; const Vec2 values : expected) {
        const auto type = static_cast<EASING_TYPE>(index++);
        SCOPED_TRACE(index - 1);
        EXPECT_NEAR(GetValue(0, 1, 0.3f, type), values.x, 1e-4);
        // A range from 10 to 12 shows that the curve is scaled and shifted: 0.64 becomes 11.28.
        // The tolerance doubles with the range.
        EXPECT_NEAR(GetValue(10, 12, 0.8f, type), 10 + 2 * values.y, 2e-4);
    }
}

TEST(EasingCurve, ProgressIsCappedButNotFloored) {
    EXPECT_EQ(GetValue(0, 1, 7, easeInQuad), 1);
    // Called directly, the curve is not capped: 2 squared is 4.
    EXPECT_EQ(EaseInQuad(0, 1, 2), 4);
    // A negative progress reaches the curve, and -0.5 squared is 0.25.
    EXPECT_EQ(GetValue(0, 1, -0.5f, easeInQuad), 0.25f);
    EXPECT_EQ(GetValue(0, 1, -0.5f, linear), 0);
    EXPECT_EQ(GetValue(0, 1, 1, easeOutExpo), 1 - 1.f / 1024);
    EXPECT_EQ(GetValue(0, 1, 1, easeOutElastic), 1);
    // The types run from 0 to 32. Values on either side act as linear.
    for (const int unknown : {-1, 33}) EXPECT_EQ(GetValue(0, 1, 0.5f, static_cast<EASING_TYPE>(unknown)), 0.5f);
}

TEST(EasingCurve, AVectorOvershootsLessThanANumber) {
    EXPECT_NEAR(GetValue(0, 1, 0.5f, easeOutBack), 1.0876975f, 1e-6);
    // The vector form fits an overshoot factor of 1: halfway it gives 1 - 2/8 + 1/4 = 1, which is
    // just the end.
    EXPECT_EQ(GetValue(Vec3(0), Vec3(1, 2, 3), 0.5f, easeOutBack), Vec3(1, 2, 3));
}

}  // namespace
