/*
 * Checks walks that run from one grid to another through portals. Such a path is put together from
 * a leg to the first portal, the lines between portals and a leg to the target. Each test chooses
 * which portal meshes to load over three grids in a row, and with that which routes exist. It then
 * compares the points, or checks that a failed request leaves the portal graph unchanged. The last
 * test covers the ids handed to temporary portals, which are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/PathDataPool.h"
#include "pathfinding/PathRequestDataPool.h"
#include "pathfinding/Portal.h"
#include "pathfinding/PortalLinePool.h"
#include "pathfinding/TempPortal.h"
#include "support/PathSearchFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// Three grids side by side, each 4 x 2 cells of side 1: x -6..-2, -2..2 and 2..6, z -1..1. Grid 2
// has a blocked cell and a hole in its bottom row, so its walk goes over the top.
const char *kThreeGrids = "grid 1\npositionInWorld -4 0 0\npicture\n....\n....\nend\n"
                          "grid 2\npositionInWorld 0 0 0\npicture\n....\n.# .\nend\n"
                          "grid 3\npositionInWorld 4 0 0\npicture\n....\n....\nend\n";

// Portals 10/11 join grids 1 and 2 at z -0.5, 20/21 join grids 2 and 3 at z -0.5, and 30/31 join
// grids 1 and 2 again at z 0.5.
const PortalMeshData kMesh1{1, {{10, {-2.5f, 0, -0.5f}}, {11, {-1.5f, 0, -0.5f}}}};
const PortalMeshData kMesh2{2, {{20, {1.5f, 0, -0.5f}}, {21, {2.5f, 0, -0.5f}}}};
const PortalMeshData kMesh3{3, {{30, {-2.5f, 0, 0.5f}}, {31, {-1.5f, 0, 0.5f}}}};

// Adds the world's stored portal lines to the pool counts, so a temporary line left in the world
// shows up as well as a record not given back.
struct Counts {
    Counts(const World &world)
        : results(PathDataPool::GetInstance().FreeCount()), requests(PathRequestDataPool::GetInstance().FreeCount()),
          lines(PortalLinePool::GetInstance().FreeCount()), stored(world.PortalLineCount()) {}
    friend bool operator==(const Counts &, const Counts &) = default;
    std::size_t results;
    std::size_t requests;
    std::size_t lines;
    std::size_t stored;
};

// Runs one request to its end and returns its answer, empty when there is no path. The recorder
// and request can live on the stack because Request answers before it returns.
std::optional<std::vector<Vector3>> Walk(NavigationMesh &mesh, const Vector3 &from, const Vector3 &to) {
    test::PathRecorder recorder;
    PathRequestData request = test::PathRequest(from, to, &recorder);
    mesh.Request(&request);
    return recorder.only();
}

} // namespace

TEST(PathInDiffGridTest, TwoGridsJoinAtTheirPortalPair) {
    test::PictureWorld w(kThreeGrids);
    ASSERT_TRUE(w.loaded());
    ASSERT_TRUE(w.AddMesh(kMesh1));
    NavigationMesh mesh(&w.world());
    // Start leg to portal 10's cell, the straight line to 11 without its first point, end leg.
    std::optional<std::vector<Vector3>> path = Walk(mesh, {-5.5f, 0, -0.5f}, {-0.5f, 0, 0.5f});
    ASSERT_TRUE(path);
    // The path leaves out the start and opens with portal 10. From 11 the end leg is one diagonal
    // step from (-1.5, -0.5) to (-0.5, 0.5), past the corner of the blocked cell.
    EXPECT_EQ(*path, (std::vector<Vector3>{{-2.5f, 0, -0.5f}, {-1.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}}));
}

TEST(PathInDiffGridTest, ThreeGridsFollowTheStoredLineAcrossTheMiddle) {
    test::PictureWorld w(kThreeGrids);
    ASSERT_TRUE(w.loaded());
    ASSERT_TRUE(w.AddMesh(kMesh1));
    ASSERT_TRUE(w.AddMesh(kMesh2));
    NavigationMesh mesh(&w.world());
    // Walk returns just the points, and this test also needs the answer's reached flag.
    test::PathRecorder recorder;
    PathRequestData request = test::PathRequest({-5.5f, 0, -0.5f}, {5.5f, 0, -0.5f}, &recorder);
    ASSERT_TRUE(mesh.Request(&request));
    std::optional<std::vector<Vector3>> path = recorder.only();
    ASSERT_TRUE(path);
    // Across grid 2 the walk goes over the top: the line stored from 11 to 20.
    EXPECT_EQ(*path, (std::vector<Vector3>{{-2.5f, 0, -0.5f},
                                           {-1.5f, 0, -0.5f},
                                           {-0.5f, 0, 0.5f},
                                           {0.5f, 0, 0.5f},
                                           {1.5f, 0, -0.5f},
                                           {2.5f, 0, -0.5f},
                                           {5.5f, 0, -0.5f}}));
    EXPECT_TRUE(recorder.answers().front().reached);
}

TEST(PathInDiffGridTest, AnEndGridWithoutPortalsHasNoRoute) {
    test::PictureWorld w(kThreeGrids);
    ASSERT_TRUE(w.loaded());
    ASSERT_TRUE(w.AddMesh(kMesh1));
    NavigationMesh mesh(&w.world());
    // A walk into grid 2 works first, so the failure below comes from grid 3 having no portals and
    // not from the start or from mesh 1.
    ASSERT_TRUE(Walk(mesh, {-5.5f, 0, -0.5f}, {0.5f, 0, 0.5f}));
    engine::LogCapture log;
    EXPECT_FALSE(Walk(mesh, {-5.5f, 0, -0.5f}, {5.5f, 0, -0.5f}).has_value());
    EXPECT_EQ(log.CountContaining("path is null  :   "), 1) << log.Dump();
    // Counting all errors as well makes sure that the missing route is reported once, with no
    // second message following it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
}

TEST(PathInDiffGridTest, AnOccupiedPortalIsNeverOnTheRoute) {
    test::PictureWorld w(kThreeGrids);
    ASSERT_TRUE(w.loaded());
    ASSERT_TRUE(w.AddMesh(kMesh1));
    ASSERT_TRUE(w.AddMesh(kMesh3));
    NavigationMesh mesh(&w.world());
    const Vector3 from(-5.5f, 0, -0.5f);
    // This is grid 2's blocked cell, x -1..0 and z -1..0. It still counts as a cell, so a walk
    // towards it gets a path, unlike one towards the hole beside it.
    const Vector3 to(-0.5f, 0, -0.5f);
    std::optional<std::vector<Vector3>> near = Walk(mesh, from, to);
    ASSERT_TRUE(near);
    // With both pairs free the route takes portal 10, which lies in the same row as the start.
    EXPECT_EQ(near->front(), kMesh1.portalDataList[0].position);
    Cell *portalCell = w.grid(1)->GetCell(kMesh1.portalDataList[0].position);
    ASSERT_NE(portalCell, nullptr);
    // Occupying portal 10's cell leaves its links in place, so the search itself has to pass it
    // over and go by 30.
    portalCell->SetIsIn(true);
    std::optional<std::vector<Vector3>> around = Walk(mesh, from, to);
    ASSERT_TRUE(around);
    EXPECT_EQ(around->front(), kMesh3.portalDataList[0].position);
    EXPECT_EQ(std::count(around->begin(), around->end(), kMesh1.portalDataList[0].position), 0);
    portalCell->SetIsIn(false);
}

// However a cross-grid request ends, the portal graph is as the maps loaded it.
TEST(PathInDiffGridTest, EveryEndingLeavesOnlyTheRealLinks) {
    struct Case {
        const char *name;
        Vector3 from;
        Vector3 to;
        // Does two jobs: it decides whether mesh 2, the link to grid 3, is loaded, and it is the
        // expected outcome.
        bool walk;
    };
    const Case cases[] = {
        {"a walk", {-5.5f, 0, -0.5f}, {5.5f, 0, 0.5f}, true},
        {"no route", {-5.5f, 0, -0.5f}, {5.5f, 0, 0.5f}, false},
        {"an end leg to no cell", {-5.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new world, because a mesh loaded for one would open a route in the
        // next.
        test::PictureWorld w(kThreeGrids);
        ASSERT_TRUE(w.loaded());
        ASSERT_TRUE(w.AddMesh(kMesh1));
        if (c.walk) {
            ASSERT_TRUE(w.AddMesh(kMesh2));
        }
        NavigationMesh mesh(&w.world());
        // Keeps the address of the real line. The check at the end compares pointers, so a line
        // removed and built again with the same points would not pass unless it got the same
        // address.
        const PortalLine *real = w.world().StoredPortalLine(w.world().GetPortal(11), w.world().GetPortal(10));
        // Taken once the meshes are loaded, so the real lines are part of the count to return to.
        const Counts before(w.world());
        engine::LogCapture log;
        EXPECT_EQ(Walk(mesh, c.from, c.to).has_value(), c.walk);
        EXPECT_TRUE(test::NoTemporaryLinks(w.world()));
        EXPECT_TRUE(test::NoSearchFlags(w.world()));
        EXPECT_EQ(TempPortal::IdsInUse(), 0u);
        EXPECT_TRUE(Counts(w.world()) == before);
        EXPECT_EQ(w.world().StoredPortalLine(w.world().GetPortal(11), w.world().GetPortal(10)), real);
    }
}

TEST(PathInDiffGridTest, TemporaryIdsFillTheFirstGap) {
    struct Case {
        const char *name;
        // Ids to take in this order from an empty set. The released ones are then given back to
        // open gaps: taking 0 to 3 and releasing 1 and 2 makes 1 the next id.
        std::vector<int32_t> taken;
        std::vector<int32_t> released;
        int32_t next;
    };
    const Case cases[] = {
        {"none in use", {}, {}, 0},
        {"0, 1 and 3 in use", {0, 1, 2, 3}, {2}, 2},
        {"0, 1 and 2 in use", {0, 1, 2}, {}, 3},
        {"1 and 2 in use", {0, 1, 2}, {0}, 0},
        {"0 and 3 in use", {0, 1, 2, 3}, {1, 2}, 1},
    };
    // The ids are shared between tests, so the expected numbers hold only if earlier searches gave
    // theirs back.
    ASSERT_EQ(TempPortal::IdsInUse(), 0u);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int32_t id : c.taken)
            EXPECT_EQ(TempPortal::GetAValidID(), id);
        for (int32_t id : c.released)
            TempPortal::ReleaseID(id);
        EXPECT_EQ(TempPortal::GetAValidID(), c.next);
        // This also releases ids that aren't in use, so releasing a free id has to leave the count
        // at 0.
        for (int32_t id = 0; id < 8; ++id)
            TempPortal::ReleaseID(id);
        EXPECT_EQ(TempPortal::IdsInUse(), 0u);
    }
}
