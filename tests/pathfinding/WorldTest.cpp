/*
 * Tests the world as the holder of grids, portal lines and blocks, and the height and sight
 * queries that run over them. Most tests fill it from one picture of two overlapping grids, added
 * in order, because that order settles which grid answers in the overlap. The loading test goes
 * through files on disk instead, and the portal line tests use portals made on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "pathfinding/Block.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// Grid 1: x -2..2, z -1..1, a blocked cell at (2, 0) and a hole at (3, 1). Grid 2 overlaps its
// right half and lies 0.5 higher.
const char *kWorld = "grid 1\npicture\n... \n..#.\nend\n"
                     "grid 2\npositionInWorld 2 0.5 0\nheight 0.5\npicture\n....\n....\nend\n";

} // namespace

TEST(WorldTest, HeightIsMinusAThousandOffTheGround) {
    World world;
    for (const GridData &grid : test::MapPicture(kWorld).grids)
        ASSERT_NE(test::AddGrid(world, grid), nullptr);
    struct Row {
        const char *name;
        Vector3 point;
        float height;
    };
    // The hole and the blocked cell also lie inside grid 2's rectangle, x 0..4, yet it lends them
    // no height. The last row shows that the answer is the ground's height and not the point's: y
    // 1.2 gives 0.5.
    const Row rows[] = {
        {"on a cell", {-1.5f, 0.0f, -0.5f}, 0.0f},
        {"outside every grid", {-10.0f, 0.0f, 0.0f}, -1000.0f},
        {"on the hole", {1.5f, 0.0f, 0.5f}, -1000.0f},
        {"on the blocked cell", {0.5f, 0.0f, -0.5f}, -1000.0f},
        {"above grid 1's band, in grid 2", {3.0f, 1.2f, 0.0f}, 0.5f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(world.GetHeight(row.point), row.height);
    }
}

TEST(WorldTest, TheFirstLoadedGridWinsAnOverlap) {
    World world;
    for (const GridData &grid : test::MapPicture(kWorld).grids)
        test::AddGrid(world, grid);
    ASSERT_NE(world.GetGrid(Vector3(1.5f, 0.2f, 0.0f)), nullptr);
    // x 1.5 is inside both grid 1 (-2..2) and grid 2 (0..4). The next check finds grid 2 at the
    // same y of 0.2, so height does not rule it out here and the loading order alone decides.
    EXPECT_EQ(world.GetGrid(Vector3(1.5f, 0.2f, 0.0f))->id, 1);
    EXPECT_EQ(world.GetGrid(Vector3(3.5f, 0.2f, 0.0f))->id, 2);
    EXPECT_EQ(world.GetGrid(Vector3(0.0f, 5.0f, 0.0f)), nullptr);
}

TEST(WorldTest, ALineIsStoredOnceAndCopiedReversedTheOtherWay) {
    World world;
    auto a = test::LonePortal(world, 10, {0.0f, 0.0f, 0.0f});
    auto b = test::LonePortal(world, 11, {3.0f, 0.0f, 4.0f});
    // Both orders name the same pair, so the second call must not add a second line.
    world.AddPortalLine(b.get(), a.get());
    world.AddPortalLine(a.get(), b.get());
    EXPECT_EQ(world.PortalLineCount(), 1u);
    PooledPortalLine copy = world.GetPortalLine(a.get(), b.get());
    ASSERT_TRUE(copy);
    // The line was built from b to a and holds only its starting point, b; reversing a single
    // point changes nothing.
    EXPECT_EQ(copy->path, std::vector<Vector3>{b->position});
    // Kept as designed: the reversed copy keeps the stored order's labels.
    EXPECT_EQ(copy->portal1, b.get());
    EXPECT_EQ(copy->portal2, a.get());
    // The portals are (3, 0, 4) apart, a length of 5.
    EXPECT_FLOAT_EQ(copy->distance, 5.0f);
    // The line was first added as b, a; removal has to find it under the other order too.
    world.RemovePortalLine(a.get(), b.get());
    EXPECT_EQ(world.PortalLineCount(), 0u);
    EXPECT_EQ(world.GetPortalLine(b.get(), a.get()), nullptr);
}

TEST(WorldTest, AOnePointLineIsCopiedWhole) {
    World world;
    for (const GridData &grid : test::MapPicture(kWorld).grids)
        test::AddGrid(world, grid);
    // A search that finds no points leaves the line with just the position of the portal it starts
    // from. A copy that dropped the first or last point would then come back empty.
    world.SetSearcher(std::make_unique<test::ScriptedSearcher>(
        [](const Vector3 &, const Vector3 &) { return std::vector<Vector3>{}; }));
    auto a = test::LonePortal(world, 10, {-1.5f, 0.0f, -0.5f});
    auto b = test::LonePortal(world, 11, {-0.5f, 0.0f, 0.5f});
    world.AddPortalLine(a.get(), b.get());
    EXPECT_EQ(world.GetPortalLine(a.get(), b.get())->path, std::vector<Vector3>{a->position});
    EXPECT_EQ(world.GetPortalLine(b.get(), a.get())->path, std::vector<Vector3>{a->position});
}

TEST(WorldTest, SightIsBlockedOnlyByBlockedCells) {
    World world;
    for (const GridData &grid : test::MapPicture(kWorld).grids)
        test::AddGrid(world, grid);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    struct Row {
        const char *name;
        Vector3 from;
        Vector3 to;
        bool sees;
    };
    // Both ends of the first row lie in the blocked cell (2, 0), but a distance of 0.05 is under
    // one step, so the cell is not noticed. In the row between huge points the difference
    // overflows to infinity; like NaN, that must answer false instead of stepping forever. The
    // longest line runs along z 0.5, where the grids have a hole but no blocked cell, and it must
    // still finish.
    const Row rows[] = {
        {"closer than one step", {0.5f, 0.0f, -0.5f}, {0.55f, 0.0f, -0.5f}, true},
        {"across the blocked cell", {-1.5f, 0.0f, -0.5f}, {1.5f, 0.0f, -0.5f}, false},
        {"across the hole", {-1.5f, 0.0f, 0.5f}, {1.8f, 0.0f, 0.5f}, true},
        {"outside every grid", {-9.0f, 0.0f, 5.0f}, {9.0f, 0.0f, 5.0f}, true},
        {"from a point that is not a number", {nan, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, false},
        {"between points too far apart to measure", {-huge, 0.0f, 0.0f}, {huge, 0.0f, 0.0f}, false},
        {"a thousand kilometres", {-1.0e6f, 0.0f, 0.5f}, {1.0e6f, 0.0f, 0.5f}, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(world.CanSee(row.from, row.to), row.sees);
    }
}

TEST(WorldTest, LoadingSkipsRefusedIdsAndKeepsTheRest) {
    test::TempDir root;
    const MapText map = test::MapPicture(std::string(kWorld) + "grid 3\npositionInWorld 0 0 9\npicture\n..\nend\n");
    for (const GridData &grid : map.grids)
        ASSERT_TRUE(MapFileStorage::SaveGridData(root.path(), grid));
    // Overwrites the good file saved above, so grid 2 exists on disk but cannot be read.
    test::WriteBytes(MapFileStorage::GridFile(root.path(), 2), {0, 2, 0});
    World world;
    world.SetFileRoot(root.path());
    engine::LogCapture log;
    // The result counts refusals: 2 is damaged, 7 has no file and the second 1 is a duplicate.
    // Only two of the three are logged as errors.
    EXPECT_EQ(world.Load({1, 2, 7, 3, 1}, {}, {}), 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2) << log.Dump();
    ASSERT_EQ(world.Grids().size(), 2u);
    // Grids keep the order of the request and close up over refused ids, so a position in the list
    // is not an id: grid 3 sits at index 1.
    EXPECT_EQ(world.Grids()[0]->id, 1);
    EXPECT_EQ(world.Grids()[1]->id, 3);
    EXPECT_EQ(world.GetGrid(2), nullptr);
}

TEST(WorldTest, ClearEmptiesEverythingAndFreesBlockIds) {
    World world;
    for (const GridData &grid : test::MapPicture(kWorld).grids)
        test::AddGrid(world, grid);
    auto block = std::make_shared<Block>();
    block->Init({4, {}, 1.0f, 1.0f}, world);
    EXPECT_TRUE(world.AddBlock(block));
    // The id is taken, even though it is the very same block.
    EXPECT_FALSE(world.AddBlock(block));
    EXPECT_EQ(world.GetBlock(4), block.get());
    world.Clear();
    EXPECT_TRUE(world.Grids().empty());
    EXPECT_EQ(world.GetBlock(4), nullptr);
    EXPECT_EQ(world.GetGrid(1), nullptr);
    // The test's own shared pointer keeps the block alive through Clear, and adding it again
    // succeeds only if id 4 was released.
    EXPECT_TRUE(world.AddBlock(block));
    world.RemoveBlock(4);
    EXPECT_TRUE(world.Blocks().empty());
    // Removing an id that is already gone must do nothing.
    world.RemoveBlock(4);
}
