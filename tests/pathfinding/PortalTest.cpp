/*
 * Checks how portals are loaded, linked and joined by lines. Loading a mesh places its portals in
 * the grids' cells and stores one line per pair: a straight one between two grids, a searched one
 * inside a single grid. Callers get pooled copies in the direction they ask for, without the point
 * they start from. Temporary portals join the same graph for a while and must take their links and
 * lines with them when they are cleared.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/Portal.h"
#include "pathfinding/PortalLinePool.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// Grid 1 spans x -4..0 and grid 2 x 0..4, both z -1..1.
const char *kTwoGrids = "grid 1\npositionInWorld -2 0 0\npicture\n....\n....\nend\n"
                        "grid 2\npositionInWorld 2 0 0\npicture\n....\n....\nend\n";

struct PortalWorld {
    // The file root has to be set before LoadMesh, because the world reads its portal meshes from
    // there.
    explicit PortalWorld(const char *picture = kTwoGrids) {
        world.SetFileRoot(root.path());
        for (const GridData &grid : test::MapPicture(picture).grids)
            test::AddGrid(world, grid);
    }
    // Writes the mesh to disk and has the world read it back, so the tests cover the stored form
    // too. Returns false when the world refuses the mesh.
    bool LoadMesh(const PortalMeshData &mesh) {
        MapFileStorage::SavePortalLineData(root.path(), mesh);
        return world.InitPortalMesh(mesh.id);
    }
    // Declared before the world and so destroyed after it: the directory exists for as long as the
    // world does.
    test::TempDir root;
    World world;
};

// A null line gives an empty list, so a comparison fails instead of crashing. Null and empty look
// alike here, which is why tests assert the line itself before reading its distance.
std::vector<Vector3> Path(const PooledPortalLine &line) {
    return line ? line->path : std::vector<Vector3>{};
}

} // namespace

TEST(PortalTest, AMeshAcrossTwoGridsStoresOneStraightLine) {
    PortalWorld w;
    ASSERT_EQ(w.world.Grids().size(), 2u);
    const Vector3 p10(-0.5f, 0.0f, 0.5f);
    const Vector3 p11(0.5f, 0.0f, -0.5f);
    ASSERT_TRUE(w.LoadMesh({1, {{10, p10}, {11, p11}}}));
    Portal *a = w.world.GetPortal(10);
    Portal *b = w.world.GetPortal(11);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->gridID, 1);
    EXPECT_EQ(b->gridID, 2);
    EXPECT_EQ(a->neighbors, std::vector<Portal *>{b});
    EXPECT_EQ(b->neighbors, std::vector<Portal *>{a});
    // The two portals are neighbours of each other, but a single line serves both directions.
    EXPECT_EQ(w.world.PortalLineCount(), 1u);
    const PortalLine *line = w.world.StoredPortalLine(b, a);
    ASSERT_NE(line, nullptr);
    // This line is stored from 11 to 10, not in the order the mesh lists them.
    EXPECT_EQ(line->path, (std::vector<Vector3>{p11, p10}));
    EXPECT_FLOAT_EQ(line->distance, Vector3::Distance(p10, p11));
    EXPECT_EQ(w.world.GetGrid(1)->GetCell(p10)->portal, a);
}

// The searched walk leaves out its start; the stored line keeps it, so the copies in both
// directions drop exactly the point their walker stands on.
TEST(PortalTest, ASameGridLineKeepsItsTurningPointBothWays) {
    PortalWorld w;
    const Vector3 p10(-3.5f, 0.0f, -0.5f);
    const Vector3 p11(-0.5f, 0.0f, 0.5f);
    const Vector3 turn(-1.5f, 0.0f, -0.5f);
    auto searcher = std::make_unique<test::ScriptedSearcher>([&](const Vector3 &, const Vector3 &to) {
        return std::vector<Vector3>{turn, to};
    });
    test::ScriptedSearcher *calls = searcher.get();
    w.world.SetSearcher(std::move(searcher));
    ASSERT_TRUE(w.LoadMesh({1, {{10, p10}, {11, p11}}}));
    Portal *a = w.world.GetPortal(10);
    Portal *b = w.world.GetPortal(11);
    // The way back is derived from the same line, so a pair costs one search and not two.
    ASSERT_EQ(calls->calls.size(), 1u);
    EXPECT_EQ(calls->calls[0], std::make_pair(p10, p11));
    ASSERT_NE(w.world.StoredPortalLine(a, b), nullptr);
    EXPECT_EQ(w.world.StoredPortalLine(a, b)->path, (std::vector<Vector3>{p10, turn, p11}));

    PooledPortalLine forward = w.world.GetPortalLine(a, b);
    PooledPortalLine backward = w.world.GetPortalLine(b, a);
    // The stored points are p10, turn, p11. Going forward drops p10 and leaves turn, p11; going
    // backward reverses them and drops p11.
    EXPECT_EQ(Path(forward), (std::vector<Vector3>{turn, p11}));
    EXPECT_EQ(Path(backward), (std::vector<Vector3>{turn, p10}));
    ASSERT_TRUE(forward);
    // The length follows the walk: 2 to the turn plus about 1.41 is about 3.41, where the straight
    // line would be about 3.16.
    EXPECT_FLOAT_EQ(forward->distance, Vector3::Distance(p10, turn) + Vector3::Distance(turn, p11));
    EXPECT_EQ(a->neighbors, std::vector<Portal *>{b});
    EXPECT_EQ(w.world.GetGrid(1)->portalList, (std::vector<Portal *>{a, b}));
}

TEST(PortalTest, TheStandInWalksToTheCentreOfTheSecondPortalsCell) {
    PortalWorld w;
    const Vector3 p10(-3.5f, 0.0f, 0.5f);
    const Vector3 p11(-0.3f, 0.0f, 0.4f);
    ASSERT_TRUE(w.LoadMesh({1, {{10, p10}, {11, p11}}}));
    // Portal 11 at (-0.3, 0.4) lies in the cell x -1..0, z 0..1. The line ends at that cell's
    // centre and not at the portal, so its length is 3.
    const Vector3 centre(-0.5f, 0.0f, 0.5f);
    PooledPortalLine line = w.world.GetPortalLine(w.world.GetPortal(10), w.world.GetPortal(11));
    EXPECT_EQ(Path(line), std::vector<Vector3>{centre});
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(line->distance, Vector3::Distance(p10, centre));
}

TEST(PortalTest, AFailedSameGridSearchStoresAnEmptyLine) {
    PortalWorld w;
    w.world.SetSearcher(std::make_unique<test::ScriptedSearcher>(
        [](const Vector3 &, const Vector3 &) { return std::optional<std::vector<Vector3>>(); }));
    // The mesh still loads when the search finds nothing; the pair is stored with no points and
    // distance 0.
    ASSERT_TRUE(w.LoadMesh({1, {{10, {-3.5f, 0, 0.5f}}, {11, {-0.5f, 0, 0.5f}}}}));
    const PortalLine *line = w.world.StoredPortalLine(w.world.GetPortal(10), w.world.GetPortal(11));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->path.empty());
    EXPECT_FLOAT_EQ(line->distance, 0.0f);
}

TEST(PortalTest, TemporaryLinksLeaveNothingBehind) {
    PortalWorld w;
    ASSERT_TRUE(w.LoadMesh({1, {{10, {-0.5f, 0, 0.5f}}, {11, {0.5f, 0, 0.5f}}}}));
    Portal *real = w.world.GetPortal(10);
    Grid *grid = w.world.GetGrid(1);
    // Both counts are taken after the mesh is loaded, so the real line is included and whatever
    // changes later comes from the temporary portal.
    const std::size_t freeLines = PortalLinePool::GetInstance().FreeCount();
    const std::size_t lines = w.world.PortalLineCount();

    // Lives on the stack while the real portal keeps its address, so its links must be cleared
    // before it goes out of scope.
    Portal temporary(w.world);
    temporary.type = Portal::kTemporary;
    temporary.id = 0;
    temporary.position = {-3.5f, 0.0f, -0.5f};
    grid->InitPortalNeighbors(&temporary);
    EXPECT_EQ(temporary.gridID, 1);
    // The temporary portal is linked to the grid's portals without joining their list, so later
    // requests won't find it there.
    EXPECT_EQ(grid->portalList, std::vector<Portal *>{real});
    EXPECT_EQ(temporary.neighbors, std::vector<Portal *>{real});
    // The real portal keeps this link apart from its permanent neighbours, so clearing it can't
    // disturb those.
    EXPECT_EQ(real->tempNeighbors, std::vector<Portal *>{&temporary});
    EXPECT_EQ(w.world.PortalLineCount(), lines + 1);
    // The real portal's own record for the temporary one holds a distance and no points: 3 across
    // and 1 deep gives about 3.16. The walkable points come from the world's line, checked below.
    PooledPortalLine own = real->GetPortalLine(&temporary);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->path.empty());
    EXPECT_FLOAT_EQ(own->distance, Vector3::Distance(real->position, temporary.position));
    EXPECT_EQ(Path(w.world.GetPortalLine(real, &temporary)), std::vector<Vector3>{temporary.position});
    // The record has to go back to the pool before the free lines are counted, or the last check
    // would be one short.
    own.reset();

    temporary.ClearAllNeighbors();
    EXPECT_TRUE(temporary.neighbors.empty());
    EXPECT_TRUE(real->tempNeighbors.empty());
    EXPECT_TRUE(real->tempNeighborsDistanceDic.empty());
    EXPECT_EQ(real->GetPortalLine(&temporary), nullptr);
    EXPECT_EQ(w.world.PortalLineCount(), lines);
    // Clearing removes the temporary line but must leave the real one between 10 and 11 alone.
    EXPECT_NE(w.world.StoredPortalLine(w.world.GetPortal(11), real), nullptr);
    EXPECT_EQ(PortalLinePool::GetInstance().FreeCount(), freeLines);
}

TEST(PortalTest, LinkingTwiceChangesNothing) {
    World world;
    auto a = test::LonePortal(world, 20);
    auto b = test::LonePortal(world, 21);
    a->AddNeighbor(b.get());
    a->AddNeighbor(b.get());
    // Linking from the other side is a repeat as well, since the first call already entered both
    // directions.
    b->AddNeighbor(a.get());
    EXPECT_EQ(a->neighbors.size(), 1u);
    EXPECT_EQ(b->neighbors.size(), 1u);
    EXPECT_EQ(world.PortalLineCount(), 1u);
    // Removing the link from one side also clears the other side's entry and the shared line.
    a->RemoveNeighbor(b.get());
    EXPECT_TRUE(b->neighbors.empty());
    EXPECT_EQ(world.PortalLineCount(), 0u);
}

// Pairs whose single-precision keys would have met (1024 + 3 / 10000 and 1024 + 2 / 10000).
TEST(PortalTest, LinesOfNearbyIdPairsStayApart) {
    World world;
    auto p1024 = test::LonePortal(world, 1024);
    auto p3 = test::LonePortal(world, 3, {3.0f, 0.0f, 0.0f});
    auto p2 = test::LonePortal(world, 2, {2.0f, 0.0f, 0.0f});
    // The lines are added directly, without linking the portals as neighbours, so just the storage
    // by id pair is tested.
    world.AddPortalLine(p1024.get(), p3.get());
    world.AddPortalLine(p1024.get(), p2.get());
    EXPECT_EQ(world.PortalLineCount(), 2u);
    EXPECT_EQ(Path(world.GetPortalLine(p1024.get(), p3.get())), std::vector<Vector3>{p3->position});
    EXPECT_EQ(Path(world.GetPortalLine(p1024.get(), p2.get())), std::vector<Vector3>{p2->position});
}

TEST(PortalTest, APortalIdAnotherMeshRegisteredRefusesTheWholeMesh) {
    PortalWorld w;
    ASSERT_TRUE(w.LoadMesh({1, {{10, {-0.5f, 0, 0.5f}}, {11, {0.5f, 0, 0.5f}}}}));
    engine::LogCapture log;
    // Portal 20 is new and comes before the clashing 10, so a loader that registered portals as it
    // went would leave 20 behind.
    EXPECT_FALSE(w.LoadMesh({2, {{20, {-2.5f, 0, 0.5f}}, {10, {2.5f, 0, 0.5f}}}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "2.Info: portal 10 is registered already"));
    EXPECT_EQ(w.world.GetPortal(20), nullptr);
    EXPECT_EQ(w.world.Portals().size(), 2u);
    EXPECT_EQ(w.world.PortalLineCount(), 1u);
    // The cell must not point to the refused portal either.
    EXPECT_EQ(w.world.GetGrid(1)->GetCell(Vector3(-2.5f, 0, 0.5f))->portal, nullptr);
}
