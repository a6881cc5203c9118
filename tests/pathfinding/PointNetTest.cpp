/*
 * Checks nets of way points: how they are built, what they store for each link and how they are
 * queried. Init takes the points, resolves their neighbour ids and asks the world's searcher for a
 * path per link, so a searcher has to be set before it. A scripted searcher stands in for the real
 * search, which makes the stored paths predictable. The last test goes through files and
 * NavigationLine, which finds a net by its id.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/NavigationLine.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// The searcher's answer names the target, so each stored path shows which pair it belongs to.
std::unique_ptr<test::ScriptedSearcher> EchoSearcher() {
    // From (1, 0, 0) to (2, 0, 0) it answers (1, 1, 0), (2, 0, 0): the raised first point
    // identifies the start and the last one the target.
    return std::make_unique<test::ScriptedSearcher>([](const Vector3 &from, const Vector3 &to) {
        return std::vector<Vector3>{from + Vector3(0, 1, 0), to};
    });
}

WayPointData Point(int16_t id, Vector3 position, std::vector<int16_t> neighbours = {}) {
    return {id, position, std::move(neighbours)};
}

} // namespace

TEST(PointNetTest, EachDirectionOfALinkHasItsOwnPath) {
    World world;
    world.SetSearcher(EchoSearcher());
    PointNet net;
    const Vector3 a(1, 0, 0);
    const Vector3 b(2, 0, 0);
    ASSERT_TRUE(net.Init({1, {Point(1, a, {2}), Point(2, b, {1})}}, world));
    const WayPoint *p1 = net.GetWayPoint(1);
    const WayPoint *p2 = net.GetWayPoint(2);
    ASSERT_NE(p1, nullptr);
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(net.Paths().size(), 2u);
    ASSERT_NE(net.GetPath(p1, p2), nullptr);
    ASSERT_NE(net.GetPath(p2, p1), nullptr);
    EXPECT_EQ(*net.GetPath(p1, p2), (std::vector<Vector3>{a + Vector3(0, 1, 0), b}));
    EXPECT_EQ(*net.GetPath(p2, p1), (std::vector<Vector3>{b + Vector3(0, 1, 0), a}));
    // Two points without a link give null, which is different from a link whose path is empty.
    EXPECT_EQ(net.GetPath(p1, p1), nullptr);
}

// Pairs whose single-precision keys would have met (1024 + 3 / 100000 and 1024 + 2 / 100000).
TEST(PointNetTest, PathsOfNearbyIdPairsStayApart) {
    World world;
    world.SetSearcher(EchoSearcher());
    PointNet net;
    // Links go one way here: 3 and 2 name no neighbours, so the paths all start at 1024.
    ASSERT_TRUE(net.Init({1, {Point(1024, {}, {3, 2}), Point(3, {3, 0, 0}), Point(2, {2, 0, 0})}}, world));
    const WayPoint *from = net.GetWayPoint(1024);
    EXPECT_EQ(net.GetPath(from, net.GetWayPoint(3))->back(), Vector3(3, 0, 0));
    EXPECT_EQ(net.GetPath(from, net.GetWayPoint(2))->back(), Vector3(2, 0, 0));
}

TEST(PointNetTest, TheNearestPointIsTheFirstOfEquals) {
    World world;
    PointNet net;
    ASSERT_TRUE(net.Init({1, {Point(7, {5, 0, 0}), Point(8, {0, 0, 3}), Point(9, {-3, 0, 0})}}, world));
    // Points 8 and 9 are both 3 away from the origin and 7 is 5 away; 8 wins the tie because it
    // was listed before 9.
    EXPECT_EQ(net.GetNearestNeighborPoint({}), net.GetWayPoint(8));
    PointNet empty;
    ASSERT_TRUE(empty.Init({2, {}}, world));
    EXPECT_EQ(empty.GetNearestNeighborPoint({}), nullptr);
}

TEST(PointNetTest, UnknownNeighbourIdsAreSkipped) {
    World world;
    auto searcher = EchoSearcher();
    // Ownership moves to the world on the next line; this raw pointer stays usable while the world
    // keeps the searcher.
    test::ScriptedSearcher *calls = searcher.get();
    world.SetSearcher(std::move(searcher));
    PointNet net;
    // Point 0 names 5, which isn't in the net, and 1, which is. That leaves one neighbour, one
    // search and one stored path.
    ASSERT_TRUE(net.Init({1, {Point(0, {}, {5, 1}), Point(1, {1, 0, 0})}}, world));
    EXPECT_EQ(net.GetWayPoint(0)->neighbors, std::vector<WayPoint *>{net.GetWayPoint(1)});
    EXPECT_EQ(calls->calls.size(), 1u);
    EXPECT_EQ(net.Paths().size(), 1u);
}

TEST(PointNetTest, ARepeatedPointIdRefusesTheNet) {
    World world;
    PointNet net;
    std::string reason;
    EXPECT_FALSE(net.Init({1, {Point(3, {}), Point(3, {1, 0, 0})}}, world, &reason));
    EXPECT_EQ(reason, "point id 3 appears twice");
    // The first point 3 was valid on its own, yet it must not remain after the refusal.
    EXPECT_EQ(net.GetWayPoint(3), nullptr);
}

TEST(PointNetTest, AFailedSearchLeavesThePathEmpty) {
    World world;
    PointNet net;
    // This test gives the world no searcher. The link still gets an entry, so GetPath returns an
    // empty path and not null.
    ASSERT_TRUE(net.Init({1, {Point(0, {}, {1}), Point(1, {1, 0, 0})}}, world));
    ASSERT_NE(net.GetPath(net.GetWayPoint(0), net.GetWayPoint(1)), nullptr);
    EXPECT_TRUE(net.GetPath(net.GetWayPoint(0), net.GetWayPoint(1))->empty());
}

TEST(PointNetTest, TheFacadeAnswersFromTheNamedNet) {
    test::TempDir root;
    ASSERT_TRUE(MapFileStorage::SavePointNetData(
        root.path(), {4, {Point(0, {0, 0, 0}, {1, 2}), Point(1, {1, 0, 0}, {}), Point(2, {9, 0, 0}, {0})}}));
    World world;
    world.SetFileRoot(root.path());
    world.SetSearcher(EchoSearcher());
    ASSERT_TRUE(world.InitPointNet(4));
    NavigationLine line(world);
    // With no current point, the nearest one to the position is chosen: point 2 at x 9 is 1 away
    // from x 8, point 1 is 7 away.
    WayPoint *start = line.RequestPosition(4, nullptr, {8, 0, 0});
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetID(), 2);
    // With a current point, the answer is one of its neighbours. Point 2 has just 0, so this step
    // is certain.
    WayPoint *next = line.RequestPosition(4, start, {});
    EXPECT_EQ(next, line.RequestWayPoint(4, 0));
    // From point 0 the choice between 1 and 2 is random, so the loop checks that each pick is a
    // neighbour, not how often it comes.
    for (int i = 0; i < 10; ++i) {
        WayPoint *random = line.RequestPosition(4, next, {});
        ASSERT_NE(random, nullptr);
        EXPECT_TRUE(random->GetID() == 1 || random->GetID() == 2);
    }
    // Point 1 names no neighbours, so there is nowhere to go on to.
    EXPECT_EQ(line.RequestPosition(4, line.RequestWayPoint(4, 1), {}), nullptr);
    EXPECT_EQ(line.RequestPath(4, start, next)->back(), Vector3(0, 0, 0));
    // Net 5 was never loaded, and each of the three queries answers null for it.
    EXPECT_EQ(line.RequestPosition(5, nullptr, {}), nullptr);
    EXPECT_EQ(line.RequestPath(5, start, next), nullptr);
    EXPECT_EQ(line.RequestWayPoint(5, 0), nullptr);
}
