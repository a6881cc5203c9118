/*
 * Pins down the hit tests of AreaCheck by calling them with hand-placed shapes and comparing the
 * returned number. A miss is reported as -1, and a hit as a distance from the shape's position, so
 * 0 is a hit as well. The tests on rounds and sectors and the rectangle-against-rectangle test
 * return the squared distance, while the other rectangle tests return the plain one. Most cases
 * sit in one table that is run row by row; facing, logging and the edge test in x and z have tests
 * of their own.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/manager/AreaCheck.h"
#include "engine/core/Log.h"

namespace {

using engine::Vector3;

// Facings used below: Fxz(90) = Fa(90) = Fb(0) = +x.
TEST(AreaCheckTest, BoundariesOfEveryTest) {
    const Vector3 o(0, 0, 0);
    struct Case {
        const char *name;
        // Each row wraps its call in a function because the checks differ in their parameters; the
        // loop below can then run them all alike.
        std::function<float()> test;
        float expected; // -1: outside
    } cases[] = {
        {"a point at the centre of a round", [&] { return AreaCheck::CheckPositionInRound(o, o, 2); }, 0},
        {"a point on the rim of a round is outside",
         [&] {
             return AreaCheck::CheckPositionInRound({2, 0, 0}, o, 2);
         },
         -1},
        {"a round reports the squared distance",
         [&] {
             return AreaCheck::CheckPositionInRound({1, 1, 0}, o, 2);
         },
         2},
        {"touching circles do not meet",
         [&] {
             // The centres are 3 apart and the radii add up to 1 + 2 = 3, so the sum of the radii
             // itself no longer counts as a hit.
             return AreaCheck::CheckRoundInRound({3, 0, 0}, 1, o, 2);
         },
         -1},
        {"overlapping circles",
         [&] {
             return AreaCheck::CheckRoundInRound({2, 0, 0}, 1, o, 2);
         },
         4},
        {"the sector's apex", [&] { return AreaCheck::CheckPositionInSector(o, o, 90, 30, 5); }, 0},
        {"the sector reaches its radius",
         [&] {
             // Unlike the round, the sector includes its rim: a distance of 5 with radius 5 is a
             // hit and returns 5 * 5 = 25.
             return AreaCheck::CheckPositionInSector({5, 0, 0}, o, 90, 30, 5);
         },
         25},
        {"the sector faces along z for yaw 0",
         [&] {
             return AreaCheck::CheckPositionInSector({0, 0, 3}, o, 0, 30, 5);
         },
         9},
        {"31 degrees off a sector of 30",
         [&] {
             // The point is (cos 31, sin 31) at distance 1, well within the radius, so only the
             // angle can reject it. The 30 is therefore measured from the axis to one side.
             return AreaCheck::CheckPositionInSector({0.8571673f, 0.5150381f, 0}, o, 90, 30, 5);
         },
         -1},
        {"behind the sector",
         [&] {
             return AreaCheck::CheckPositionInSector({-1, 0, 0}, o, 90, 30, 5);
         },
         -1},
        {"a circle beside the sector's edge",
         [&] {
             // The point is 3 * (cos 40, sin 40), 10 degrees past the sector's edge. Its distance
             // to that edge is 3 * sin 10, about 0.52, which a circle of radius 1 bridges. The
             // result is still the squared distance of the centre, 9.
             return AreaCheck::CheckRoundInSector({2.2981333f, 1.9283628f, 0}, 1, o, 90, 30, 5);
         },
         9},
        {"the same point without a radius",
         [&] {
             return AreaCheck::CheckRoundInSector({2.2981333f, 1.9283628f, 0}, 0, o, 90, 30, 5);
         },
         -1},
        {"a huge circle behind the start of a rectangle (a <= 0)",
         [&] {
             return AreaCheck::CheckRoundInRectangle({-1, 0, 0}, 100, o, 90, 1, 3);
         },
         -1},
        {"a circle reaching into a rectangle",
         [&] {
             // The centre lies 0.5 beyond the length of 3, but the radius of 1 reaches back in.
             // The result is the distance to the centre, not to the rim.
             return AreaCheck::CheckRoundInRectangle({3.5f, 0, 0}, 1, o, 90, 1, 3);
         },
         3.5f},
        {"a rectangle reaching a round",
         [&] {
             // At 90 this rectangle extends along +y to y = 2, and the round around y = 2.5
             // reaches down to 0.5.
             return AreaCheck::CheckRectangleInRound(o, 90, 1, 2, {0, 2.5f, 0}, 2);
         },
         2.5f},
        {"the origin of a half-half rectangle (s = 0)",
         [&] { return AreaCheck::CheckPositionInHalfHalfRectangle(o, o, 0, 1, 3); }, -1},
        {"behind a half-half rectangle",
         [&] {
             return AreaCheck::CheckPositionInHalfHalfRectangle({-1, 0.5f, 0}, o, 0, 1, 3);
         },
         -1},
        {"inside a half-half rectangle",
         [&] {
             // The distance is not squared here: sqrt(2 * 2 + 0.5 * 0.5) = 2.0615528.
             return AreaCheck::CheckPositionInHalfHalfRectangle({2, 0.5f, 0}, o, 0, 1, 3);
         },
         2.0615528f},
        {"on the axis of a half rectangle (s = 0)",
         [&] {
             return AreaCheck::CheckPositionInHalfRectangle({1, 0, 0}, o, 0, 1, 3);
         },
         -1},
        {"on the axis of a rectangle",
         [&] {
             return AreaCheck::CheckPositionInRectangle({1, 0, 0}, o, 0, 1, 3);
         },
         1},
        {"the centre of a rectangle", [&] { return AreaCheck::CheckPositionInRectangle(o, o, 0, 1, 3); }, 0},
        {"beside a rectangle",
         [&] {
             return AreaCheck::CheckPositionInRectangle({1, 1.5f, 0}, o, 0, 1, 3);
         },
         -1},
        {"a sector apex on the rectangle's position fails the coarse test",
         [&] { return AreaCheck::CheckRectangleInSector(o, 90, 30, 5, o, 0, 1, 3); }, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        float got = c.test();
        // A miss is compared exactly because -1 is a marker and not a computed value; distances
        // get a tolerance for float rounding.
        if (c.expected < 0)
            EXPECT_EQ(got, -1.0f);
        else
            EXPECT_NEAR(got, c.expected, 1e-4f);
    }
}

// The point (2, 0.5) is inside at facing 0 and outside at facing 90, where (0.5, 2) takes its
// place. The last check passes the same 90 to CheckRoundInRectangle and still hits along +x, so
// the two kinds of angle must not be mixed up.
TEST(AreaCheckTest, TheThreePointInRectangleTestsFaceCosSin) {
    // Fb(90) is +y: the rectangles turn with it, where Fa(90) would face +x.
    const Vector3 o(0, 0, 0);
    EXPECT_NEAR(AreaCheck::CheckPositionInHalfHalfRectangle({0.5f, 2, 0}, o, 90, 1, 3), 2.0615528f, 1e-5f);
    EXPECT_EQ(AreaCheck::CheckPositionInHalfHalfRectangle({2, 0.5f, 0}, o, 90, 1, 3), -1.0f);
    EXPECT_NEAR(AreaCheck::CheckRoundInRectangle({2, 0.5f, 0}, 0.1f, o, 90, 1, 3), 2.0615528f, 1e-5f);
}

// One point lies behind the origin and one on the other side of the axis, and both hit. The third
// is past the length of 3 and misses without a log line, which is why two lines are expected from
// three calls.
TEST(AreaCheckTest, AHalfRectangleHitsBothWaysAndLogsEachHit) {
    engine::LogCapture log;
    const Vector3 o(0, 0, 0);
    EXPECT_NEAR(AreaCheck::CheckPositionInHalfRectangle({-1, 0.5f, 0}, o, 0, 1, 3), 1.118034f, 1e-5f);
    EXPECT_NEAR(AreaCheck::CheckPositionInHalfRectangle({2, -0.5f, 0}, o, 0, 1, 3), 2.0615528f, 1e-5f);
    EXPECT_EQ(AreaCheck::CheckPositionInHalfRectangle({4, 0.5f, 0}, o, 0, 1, 3), -1.0f);
    EXPECT_EQ(log.CountContaining("widthValue : "), 2) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "  width : 1  lengthValue : "));
}

TEST(AreaCheckTest, SegmentsMeetInTheXzPlane) {
    struct Case {
        const char *name;
        Vector3 a, b, c, d;
        bool meet;
    } cases[] = {
        {"a shared end point", {0, 0, 0}, {1, 0, 1}, {1, 0, 1}, {2, 0, 0}, true},
        {"crossing", {0, 0, 0}, {2, 0, 2}, {0, 0, 2}, {2, 0, 0}, true},
        {"apart", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, false},
        {"differing only in y: one line", {0, 0, 0}, {1, 5, 0}, {0.5f, -3, 0}, {2, 7, 0}, true},
        {"collinear without overlap", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AreaCheck::Intersect(c.a, c.b, c.c, c.d), c.meet);
    }
    // With the third point as origin this is the cross product in x and z: 1 * 1 - 0 * 0 = 1.
    EXPECT_DOUBLE_EQ(AreaCheck::Mult({1, 0, 0}, {0, 0, 1}, {0, 0, 0}), 1.0);
}

// The first pair is 30 apart in y but overlaps in x, and the result is 1 * 1 + 30 * 30 = 901. The
// second pair has a gap in x, from 3 to 10, and misses.
TEST(AreaCheckTest, RectanglesOnTheBattlefieldPlaneMeetAsSoonAsTheyOverlapInX) {
    // Every corner has z = 0, so the x-z edge test sees lines on one axis.
    const Vector3 o(0, 0, 0);
    EXPECT_NEAR(AreaCheck::CheckRectangleInRectangle({1, 30, 0}, 90, 1, 1, o, 90, 1, 3), 901.0f, 1e-3f);
    ASSERT_EQ(AreaCheck::_positionsInRect1.size(), 4u);
    ASSERT_EQ(AreaCheck::_positionsInRect2.size(), 4u);
    EXPECT_EQ(AreaCheck::CheckRectangleInRectangle({10, 0, 0}, 90, 1, 1, o, 90, 1, 3), -1.0f);
}

} // namespace
