/*
 * Checks the maths types against values worked out by hand: rotations, vector helpers, animation
 * curves and seeded random numbers. Results that pass through trigonometry are compared within a
 * tolerance, while simple steps along an axis are compared exactly. The tests share no state, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "engine/core/mathf.h"

namespace {

TEST(MathTest, EulerAnglesRoundTrip) {
    const engine::Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 0, 45}, {30, 60, 10}, {0, 180, 0}, {10, 270, 350}};
    for (const engine::Vector3 &e : cases) {
        engine::Quaternion q = engine::Quaternion::Euler(e);
        // Different angle triples can describe the same rotation, so the angles read back are
        // turned into a rotation again and the two rotations are compared, not the triples.
        engine::Quaternion back = engine::Quaternion::Euler(q.EulerAngles());
        EXPECT_NEAR(engine::Quaternion::Angle(q, back), 0.0f, 0.05f) << e.x << " " << e.y << " " << e.z;
    }
    // The game reads the angle about y back as written.
    EXPECT_NEAR(engine::Quaternion::Euler(0, 135, 0).EulerAngles().y, 135.0f, 1e-3);
    // A spin about y turns x toward -z.
    engine::Vector3 v = engine::Quaternion::Euler(0, 90, 0) * engine::Vector3(1, 0, 0);
    EXPECT_NEAR(v.z, -1.0f, 1e-5);
}

TEST(MathTest, LookRotationTurnsForwardOntoTheDirectionWithUpKeptUp) {
    struct Case {
        const char *name;
        engine::Vector3 forward;
    } cases[] = {
        {"+x", {1, 0, 0}},
        {"-z", {0, 0, -1}},
        {"up the screen", {1, 1, 0}},
        {"straight up", {0, 1, 0}},
        {"straight down", {0, -2, 0}},
        {"any", {-0.3f, 0.4f, 2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::Quaternion q = engine::Quaternion::LookRotation(c.forward);
        engine::Vector3 f = q * engine::Vector3::Forward();
        // The directions need not have unit length, such as {0, -2, 0}, so the expected forward is
        // normalized first.
        engine::Vector3 want = c.forward.Normalized();
        EXPECT_NEAR((f - want).Magnitude(), 0.0f, 1e-5f);
        engine::Vector3 up = q * engine::Vector3::Up();
        EXPECT_NEAR(engine::Vector3::Dot(up, f), 0.0f, 1e-5f);
        // Up stays perpendicular to forward, so when looking straight up or down it lies flat and
        // its y is about 0; only the other directions can demand a positive y.
        if (std::fabs(want.y) < 0.99f) {
            EXPECT_GT(up.y, 0.0f) << "up stays up";
        }
    }
    // A zero vector has no direction to look along and gives the identity.
    EXPECT_EQ(engine::Quaternion::LookRotation(engine::Vector3::Zero()), engine::Quaternion::Identity());
}

TEST(MathTest, VectorHelpers) {
    EXPECT_FLOAT_EQ(engine::Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f);
    // The angle to a zero vector is defined as 0, not NaN from a division by its length.
    EXPECT_FLOAT_EQ(engine::Vector3::Angle({1, 0, 0}, {0, 0, 0}), 0.0f);
    EXPECT_EQ(engine::Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), engine::Vector3(3, 0, 0));
    // A step of 3 towards a target only 1 away stops on the target without overshooting.
    EXPECT_EQ(engine::Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), engine::Vector3(1, 0, 0));
    // Lerp limits the factor 2 to 1 and ends at 10; the unclamped form carries on to 20.
    EXPECT_EQ(engine::Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), engine::Vector3(10, 0, 0));
    EXPECT_EQ(engine::Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2.0f), engine::Vector3(20, 0, 0));
    engine::Vector3 r = engine::RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    EXPECT_NEAR(r.y, 1.0f, 1e-6);
}

TEST(MathTest, CurvesEvaluateHermiteAndClamp) {
    engine::AnimationCurve line = engine::AnimationCurve::Linear();
    EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.0f), 1.0f);
    engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // An ease starts slower than the straight line: 3t^2 - 2t^3, for instance, gives 0.028 at 0.1
    // but still 0.5 halfway.
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(3.0f), 0.0f);
}

TEST(MathTest, RandomRangesAndSeeding) {
    engine::Random a(42);
    engine::Random b(42);
    bool sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper bound, so this draws 0, 1 or 2, while the float
        // range below may return 2.0 itself.
        int x = a.Range(0, 3);
        EXPECT_EQ(x, b.Range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        float f = a.Range(1.0f, 2.0f);
        // The value is dropped, but the draw keeps b in step with a; without it the next integer
        // comparison would use different parts of the sequence.
        b.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
        sawMax |= x == 2;
    }
    EXPECT_TRUE(sawMax);
    // An empty integer range returns its lower bound.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_TRUE(engine::mathf::Approximately(0.1f + 0.2f, 0.3f));
}

} // namespace
