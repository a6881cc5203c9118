/*
 * Runs the map loader as a component inside a test engine, once against the shipped assets and
 * once from a scene template in a temporary root. The id lists on the component say what to load,
 * the first frame does the loading, and the results are read back from the single shared World or
 * from the captured log. Because that World outlives a test, each test resets it on entry and on
 * exit.
 */
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MainPathFinding.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

const std::filesystem::path kAssets = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";

// Resets the shared World at both ends of a test. It is declared before the engine, so it is
// destroyed after it, and the engine's teardown still finds the instance it was using.
struct WorldReset {
    WorldReset() { World::ResetInstanceForTests(); }
    ~WorldReset() { World::ResetInstanceForTests(); }
};

} // namespace

// The shipped sample maps load cleanly: two grids joined by portals 10 and 11, and net 1.
TEST(MainPathFindingTest, LoadsTheSampleMapsAtStartAndEmptiesTheWorldAtQuit) {
    WorldReset reset;
    test::TestEngine t(kAssets);
    GameApplication::RegisterComponents(t.engine());
    engine::GameObject *object = t.scene().CreateObject("PathFinding");
    auto *loader = object->AddComponent<MainPathFinding>();
    loader->gridIDList = {1, 2};
    loader->portalMeshList = {1};
    loader->pointNetList = {1};
    engine::LogCapture log;
    t.Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();

    World &world = World::GetInstance();
    ASSERT_EQ(world.Grids().size(), 2u);
    EXPECT_EQ(world.Grids()[0]->id, 1);
    ASSERT_NE(world.GetPortal(10), nullptr);
    ASSERT_NE(world.GetPortal(11), nullptr);
    // The portals of mesh 1 carry no grid id of their own in the list above; each is expected to
    // be tied to the grid it stands on, and the pair counts as one line.
    EXPECT_EQ(world.GetPortal(10)->gridID, 1);
    EXPECT_EQ(world.GetPortal(11)->gridID, 2);
    EXPECT_EQ(world.PortalLineCount(), 1u);
    ASSERT_NE(world.GetPointNet(1), nullptr);
    EXPECT_EQ(world.GetPointNet(1)->PointCount(), 6u);
    for (const PointNetPath *path : world.GetPointNet(1)->Paths())
        EXPECT_FALSE(path->path.empty());
    EXPECT_FLOAT_EQ(world.GetHeight({-6.5f, 0.0f, 2.5f}), 0.0f);
    // -1000 means there is no usable height at the point, unlike the 0 above, which is real
    // ground.
    EXPECT_FLOAT_EQ(world.GetHeight({-9.5f, 0.0f, 0.5f}), -1000.0f);

    // The reference taken before Quit is read again afterwards, so the World has to be emptied in
    // place rather than replaced.
    t.engine().Quit();
    EXPECT_TRUE(world.Grids().empty());
    EXPECT_EQ(world.GetPortal(10), nullptr);
}

TEST(MainPathFindingTest, TemplatesNameItWithItsIdLists) {
    WorldReset reset;
    test::TestEngine t;
    GameApplication::RegisterComponents(t.engine());
    t.assetDir().Write("Scene/Paths.json",
                       R"({"name": "Paths", "components": [{"type": "MainPathFinding", "fields": {"gridIDList": [3, 4],
                          "portalMeshList": [2], "pointNetList": []}}]})");
    engine::LogCapture log;
    engine::GameObject *object = t.engine().Instantiate("Scene/Paths");
    ASSERT_NE(object, nullptr);
    auto *loader = object->GetComponent<MainPathFinding>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gridIDList, (std::vector<int>{3, 4}));
    EXPECT_EQ(loader->portalMeshList, std::vector<int>{2});
    // Three lines are expected below: one each for grids 3 and 4 and one for portal mesh 2. The
    // empty net list adds none.
    t.Frame();
    // No map files under this root: the grid folder is missing, said once per id.
    EXPECT_EQ(log.CountContaining("directoryPath is null : "), 3) << log.Dump();
}
