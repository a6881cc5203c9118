/*
 * Runs the whole path demo scene without a window and checks that three walkers arrive at drawn
 * ground points while a patroller and a moving block go about their own routines. The test first
 * picks three different targets from the scene's point list, then starts each walker with a
 * handler that records how its move ended. It steps frames until each handler has answered or a
 * frame limit is hit, and afterwards compares positions, patrol states and the error log. Path
 * answers come from a worker thread, so each step waits for that thread, which keeps the run
 * independent of its timing.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/GameApplication.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "pathfinding/DynamicBlock.h"
#include "pathfinding/NavMeshMove.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/World.h"
#include "pathfinding/demo/BaseMove.h"
#include "pathfinding/demo/DynimicBlocks.h"
#include "pathfinding/demo/RandomPath.h"
#include "pathfinding/engineVectors.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// Built from a source directory fixed at compile time, so the test finds the assets from whatever
// directory it is started in.
const std::filesystem::path kAssets = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";

// The game's world, fresh for the test and again after it, once the worker is idle.
struct GameWorld {
    GameWorld() { World::ResetInstanceForTests(); }
    // The wait comes first because the worker may still be using the world, and a reset under it
    // would pull that world away.
    ~GameWorld() {
        NavigationMesh::GetInstance().WaitUntilIdle();
        World::ResetInstanceForTests();
    }
};

} // namespace

// The demo scene headless at a fixed step: its walkers reach random ground points across both
// grids, around the walls, each other and the moving block; the patroller walks net 1.
TEST(PathDemoSceneTest, WalkersReachTheirTargetsAndThePatrollerWalksItsNet) {
    GameWorld reset;
    test::TestEngine t(kAssets);
    GameApplication::RegisterComponents(t.engine());
    // Made before the scene is instantiated, so the error count at the end also covers loading and
    // start-up.
    engine::LogCapture log;
    engine::GameObject *scene = t.engine().Instantiate("Scene/PathDemo");
    ASSERT_NE(scene, nullptr);
    NavigationMesh &mesh = NavigationMesh::GetInstance();
    auto frame = [&] {
        t.Frame();
        // Every answer is in before the next frame's update takes it.
        mesh.WaitUntilIdle();
    };
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_EQ(World::GetInstance().Grids().size(), 2u);

    auto *points = scene->transform()->Find("RandomPoints")->gameObject()->GetComponent<RandomPath>();
    ASSERT_NE(points, nullptr);
    std::vector<Vector3> targets;
    // Repeats are skipped because two walkers sent to one point would block each other. The limit
    // of 100 draws ends the loop if the scene offers fewer than three different points, and the
    // assertion after it then fails.
    for (int draw = 0; draw < 100 && targets.size() < 3; ++draw) {
        const Vector3 point = points->GetRandomPoint();
        if (std::find(targets.begin(), targets.end(), point) == targets.end())
            targets.push_back(point);
    }
    ASSERT_EQ(targets.size(), 3u);

    // One slot per walker: -1 while it is still under way, 1 when it arrived, 0 when it gave up.
    std::vector<int> ends(3, -1);
    std::vector<NavMeshMove *> walkers;
    for (int i = 0; i < 3; ++i) {
        engine::Transform *object = scene->transform()->Find("Walker" + std::to_string(i + 1));
        ASSERT_NE(object, nullptr);
        NavMeshMove *mover = object->gameObject()->GetComponent<BaseMove>()->mover();
        ASSERT_NE(mover, nullptr);
        // The index is captured by value because the loop variable is gone by the time the handler
        // fires, while the results are shared by reference.
        mover->EndMoveHandler = [&ends, i](bool reached) { ends[static_cast<std::size_t>(i)] = reached ? 1 : 0; };
        mover->MoveTo(targets[static_cast<std::size_t>(i)], false);
        walkers.push_back(mover);
    }
    NavMeshMove *patroller = scene->transform()->Find("Patroller")->gameObject()->GetComponent<BaseMove>()->mover();
    ASSERT_NE(patroller, nullptr);
    auto *block = scene->transform()->Find("MovingBlock")->gameObject()->GetComponent<DynimicBlocks>();
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->dynimickBlock, nullptr);
    // A copy, so it keeps the starting place while the block moves on.
    const Vector3 blockStart = block->dynimickBlock->position;

    std::set<ObjectState> patrolStates;
    // Stops once no -1 is left. A walker that never ends its move keeps its -1 through all 3000
    // frames and fails the comparison below.
    for (int i = 0; i < 3000 && std::count(ends.begin(), ends.end(), -1) > 0; ++i) {
        frame();
        // Collected over the whole run, since the state in any single frame depends on where the
        // patroller happens to be.
        patrolStates.insert(patroller->GetObjectState());
    }
    EXPECT_EQ(ends, (std::vector<int>{1, 1, 1}));
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        SCOPED_TRACE("walker " + std::to_string(i + 1));
        const engine::Vector3 at = scene->transform()->Find("Walker" + std::to_string(i + 1))->position();
        // Measures where the object really stands, which the handler's answer alone does not
        // prove.
        EXPECT_LT(Vector3::SquareXZ(FromEngine(at), targets[i]), 0.4f);
    }
    EXPECT_TRUE(patrolStates.contains(ObjectState::Moving));
    EXPECT_TRUE(patrolStates.contains(ObjectState::Wait));
    EXPECT_NE(block->dynimickBlock->position, blockStart);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}
