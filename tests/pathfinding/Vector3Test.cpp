/*
 * Checks the vector helpers at their edges and the bookkeeping of two object pools. The vector
 * tests work on plain values, but the pools are process-wide singletons, so the pool test resets
 * each one before counting and again when done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pathfinding/PortalLinePool.h"
#include "pathfinding/Vector3.h"
#include "pathfinding/VectorPool.h"

using namespace Lattice::PathFinding;

TEST(Vector3Test, LerpClampsToCopiesOfItsEnds) {
    const Vector3 from(1, 2, 3);
    const Vector3 to(5, 6, 7);
    EXPECT_EQ(Vector3::Lerp(from, to, 1.5f), to);
    EXPECT_EQ(Vector3::Lerp(from, to, -1.0f), from);
    // A quarter of the way from 1 to 5 is 1 + 0.25 * 4 = 2, and likewise 3 and 4.
    EXPECT_EQ(Vector3::Lerp(from, to, 0.25f), Vector3(2, 3, 4));
}

TEST(Vector3Test, EqualComparesValuesAndAbsence) {
    const Vector3 a(1, 2, 3);
    const Vector3 b(1, 2, 3);
    EXPECT_TRUE(Vector3::Equal(&a, &b));
    EXPECT_FALSE(Vector3::Equal(&a, nullptr));
    EXPECT_TRUE(Vector3::Equal(nullptr, nullptr));
    Vector3 c;
    c.Clone(1, 2, 3);
    EXPECT_EQ(c, a);
}

// A mover standing on its target asks for the direction of a zero vector.
TEST(Vector3Test, NormalOfAZeroOrBrokenVectorIsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char *name;
        Vector3 v;
        Vector3 normal;
    };
    const Row rows[] = {
        {"zero", {0, 0, 0}, {0, 0, 0}},
        {"not a number", {nan, 1, 0}, {0, 0, 0}},
        {"infinite", {inf, 0, 0}, {0, 0, 0}},
        {"three four", {3, 0, 4}, {0.6f, 0, 0.8f}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Vector3 n = row.v.Normal();
        // A NaN never compares equal, so these checks also fail if one leaks through. The last row
        // has length 5, hence 3 / 5 and 4 / 5.
        EXPECT_FLOAT_EQ(n.x, row.normal.x);
        EXPECT_FLOAT_EQ(n.y, row.normal.y);
        EXPECT_FLOAT_EQ(n.z, row.normal.z);
    }
}

TEST(Vector3Test, PoolsGrowByOneAndCountIt) {
    VectorPool::ResetForTests();
    VectorPool &pool = VectorPool::GetInstance();
    std::vector<Vector3> held;
    // Takes exactly the stock made in advance, so the index is still 0 and the next Pop has to
    // grow the pool.
    for (int i = 0; i < VectorPool::kMadeInAdvance; ++i)
        held.push_back(pool.Pop());
    EXPECT_EQ(pool.index(), 0);
    held.push_back(pool.Pop());
    EXPECT_EQ(pool.index(), 1);
    pool.Push(Vector3(1, 2, 3));
    EXPECT_EQ(pool.FreeCount(), 1u);
    // The vector went in as (1, 2, 3) and must come out zeroed, with nothing left from its last
    // user.
    EXPECT_EQ(pool.Pop(), Vector3());
    VectorPool::ResetForTests();

    PortalLinePool::ResetForTests();
    std::vector<PooledPortalLine> lines;
    // The <= takes one line more than the stock, which makes the index 1.
    for (int i = 0; i <= PortalLinePool::kMadeInAdvance; ++i)
        lines.push_back(PortalLine::Create());
    EXPECT_EQ(PortalLinePool::GetInstance().index(), 1);
    lines.front()->path.push_back({1, 1, 1});
    // Destroying the handles returns the lines: 1001 is the stock plus the one grown.
    lines.clear();
    EXPECT_EQ(PortalLinePool::GetInstance().FreeCount(), 1001u);
    EXPECT_TRUE(PortalLine::Create()->path.empty());
    PortalLinePool::ResetForTests();
}
