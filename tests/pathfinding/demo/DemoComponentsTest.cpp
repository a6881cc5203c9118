/*
 * Checks the demo components that hand out ground points and the older mover, each against a
 * freshly reset World singleton. The point tests hang markers under a holder, add the component,
 * then compare the drawn points with ground built from a height field. The mover test loads a
 * one-row grid before the engine starts and reads back the path after each move. Every test
 * declares the world reset ahead of the engine, so the engine and its components are gone before
 * the world is reset again.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/HeightFieldCollider.h"
#include "pathfinding/PathDataPool.h"
#include "pathfinding/World.h"
#include "pathfinding/demo/MoveTest.h"
#include "pathfinding/demo/RandomPath.h"
#include "support/PathMapFixtures.h"
#include "support/TestEngine.h"

using namespace Lattice::PathFinding;

namespace {

// Declare it before the TestEngine: locals are destroyed in reverse order, so the second reset
// then runs after the scene has been torn down.
struct GameWorld {
    GameWorld() { World::ResetInstanceForTests(); }
    ~GameWorld() { World::ResetInstanceForTests(); }
};

// The object sits at the lower corner and the collider size is the difference of the corners, so
// Ground(t, 15, 15, 25, 25) stands at (15, 0, 15) and spans 10 by 10.
engine::GameObject *Ground(test::TestEngine &t, float x0, float z0, float x1, float z1) {
    engine::GameObject *go = t.scene().CreateObject("ground");
    go->SetLayer(t.engine().layers().Define("Terrain"));
    go->transform()->SetPosition({x0, 0, z0});
    go->AddComponent<engine::HeightFieldCollider>()->size = {x1 - x0, 1, z1 - z0};
    return go;
}

} // namespace

TEST(DemoComponentsTest, RandomPointsComeFromEveryMarkerAlike) {
    GameWorld reset;
    // A fixed seed makes the draw counts below the same on every run.
    World::GetInstance().SeedRandom(7);
    test::TestEngine t;
    Ground(t, -10, -10, 10, 10);
    engine::GameObject *holder = t.scene().CreateObject("points");
    for (float x : {-5.0f, 0.0f, 5.0f})
        t.scene().CreateObject("marker", holder->transform())->transform()->SetPosition({x, 5, 1});
    auto *points = holder->AddComponent<RandomPath>();
    // The markers were made before the component was added, and its list already holds them here,
    // before any frame has run.
    ASSERT_EQ(points->randomList.size(), 3u);
    std::map<float, int> drawn;
    for (int i = 0; i < 3000; ++i)
        ++drawn[points->GetRandomPoint().x];
    ASSERT_EQ(drawn.size(), 3u);
    for (const auto &[x, count] : drawn) {
        SCOPED_TRACE(x);
        // 3000 draws over 3 markers average 1000 each with a standard deviation of about 26, so a
        // band of 100 either way is wide for an even draw yet catches a biased one.
        EXPECT_GT(count, 900);
        EXPECT_LT(count, 1100);
    }
    // The marker hangs at y 5, but the point comes back at the ground's height, y 0.
    EXPECT_EQ(points->GetPoint(1), Vector3(0, 0, 1));
}

TEST(DemoComponentsTest, AMarkerAboveNothingIsAskedAgainNextTime) {
    GameWorld reset;
    test::TestEngine t;
    // The layer exists from the start, so the first miss is empty ground, not an unknown layer.
    t.engine().layers().Define("Terrain");
    engine::GameObject *holder = t.scene().CreateObject("points");
    t.scene().CreateObject("marker", holder->transform())->transform()->SetPosition({20, 5, 20});
    auto *points = holder->AddComponent<RandomPath>();
    const Vector3 nowhere(-1000, -1000, -1000);
    EXPECT_EQ(points->GetRandomPoint(), nowhere);
    EXPECT_EQ(points->GetPoint(0), nowhere);
    // The ground appears only after the miss, so a remembered miss would make the next two checks
    // fail.
    Ground(t, 15, 15, 25, 25);
    EXPECT_EQ(points->GetRandomPoint(), Vector3(20, 0, 20));
    EXPECT_EQ(points->GetNearestPoint({}), Vector3(20, 0, 20));
    RandomPath *empty = t.scene().CreateObject("none")->AddComponent<RandomPath>();
    EXPECT_EQ(empty->GetRandomPoint(), nowhere);
}

// The old demo mover drops the start cell of longer paths only, and hands every earlier result back.
TEST(DemoComponentsTest, TheOldMoverKeepsOnePointPathsAndReturnsItsResults) {
    GameWorld reset;
    ASSERT_NE(test::AddGrid(World::GetInstance(),
                            test::PictureGrid("grid 1\npositionInWorld 3 0 0.5\npicture\n......\nend\n")),
              nullptr);
    test::TestEngine t;
    engine::GameObject *object = t.scene().CreateObject("mover");
    object->transform()->SetPosition({0.5f, 0, 0.5f});
    auto *mover = object->AddComponent<MoveTest>();
    t.Frame(2);
    mover->MoveTo({0.5f, 0, 0.5f}, true);
    ASSERT_NE(mover->Path(), nullptr);
    EXPECT_EQ(mover->Path()->path, std::vector<Vector3>{Vector3(0.5f, 0, 0.5f)});
    mover->MoveTo({4.5f, 0, 0.5f}, true);
    // Here the path has left the start cell, so its start is dropped and the target is the single
    // point that remains.
    EXPECT_EQ(mover->Path()->path, std::vector<Vector3>{Vector3(4.5f, 0, 0.5f)});
    EXPECT_EQ(mover->GetObjectState(), ObjectState::DoOther);
    // Sampled after two moves, when a result is already held, so each of the 50 further moves must
    // give back as much as it takes.
    const std::size_t free = PathDataPool::GetInstance().FreeCount();
    for (int i = 0; i < 50; ++i)
        mover->MoveTo({4.5f, 0, 0.5f}, true);
    EXPECT_EQ(PathDataPool::GetInstance().FreeCount(), free);
}
