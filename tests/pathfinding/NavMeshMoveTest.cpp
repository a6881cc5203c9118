/*
 * Drives a mover frame by frame over small drawn maps and checks its states, steps, replanning and
 * end-of-move calls. An order queues a path request that a worker answers; a later update picks up
 * the path and walks it, and the handler hears whether the target was reached. Each frame waits
 * for the worker before updating, which makes the outcome independent of thread timing. Movement
 * is simulated through the time passed to each update, so long walks take little real time.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Log.h"
#include "pathfinding/Cell.h"
#include "pathfinding/DynamicBlock.h"
#include "pathfinding/Grid.h"
#include "pathfinding/NavMeshMove.h"
#include "pathfinding/NavigationMesh.h"
#include "support/PathSearchFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// Two rows of ten cells of side 1 from (0, 0); cell (x, z) has its centre at (x + 0.5, z + 0.5).
const char *kCorridor = "grid 1\npositionInWorld 5 0 1\npicture\n..........\n..........\nend\n";

// A mover on its own service and world; every frame waits for the worker first, so a queued
// request is always answered by the next frame.
struct MoverRun {
    // The service and the mover receive pointers to members declared before them. The order of the
    // members at the end matters: the world is built first, and destruction runs the other way,
    // with the mover going first and the world last.
    explicit MoverRun(const char *picture = kCorridor) : w(picture), mesh(&w.world()), mover(&mesh, &w.world()) {}

    void Frame(float deltaTime = 1.0f / 60.0f) {
        mesh.WaitUntilIdle();
        mover.Update(deltaTime);
    }
    // Frames until the condition holds; false when it never did.
    bool FramesUntil(const std::function<bool()> &done, int frames = 600) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last one.
        for (int i = 0; i < frames; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    // Appends every call to ends instead of keeping the latest, so a handler called twice shows up
    // as two entries. The lambda holds this, so the MoverRun must stay where it is while an order
    // is open.
    void Order(const Vector3 &to) {
        mover.EndMoveHandler = [this](bool reached) { ends.push_back(reached); };
        mover.MoveTo(to, false);
    }

    test::PictureWorld w;
    NavigationMesh mesh;
    NavMeshMove mover;
    std::vector<bool> ends;
};

} // namespace

TEST(NavMeshMoveTest, ArrivingEndsTheMoveWithTheHandlerOnce) {
    struct Case {
        const char *name;
        bool patrolMove;
        ObjectState end;
    };
    const Case cases[] = {
        {"an ordered move", false, ObjectState::FinishOther},
        {"a patrol move", true, ObjectState::Wait},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MoverRun run;
        ASSERT_TRUE(run.w.loaded());
        run.mover.Start(run.w.centre(0, 0), false, false, -1, 2.0f);
        const Vector3 target = run.w.centre(3, 0);
        run.mover.EndMoveHandler = [&run](bool reached) { run.ends.push_back(reached); };
        run.mover.MoveTo(target, c.patrolMove);
        // A frame of zero length picks up the finished path without taking a step, so the path and
        // the state can be checked before any movement.
        run.Frame(0.0f);
        ASSERT_EQ(run.mover.Path(), std::vector<Vector3>{target});
        EXPECT_EQ(run.mover.GetObjectState(), c.patrolMove ? ObjectState::Moving : ObjectState::DoOther);
        // Half a unit short of the last point (squared 0.25) counts as there.
        run.mover.position = target - Vector3(0.5f, 0, 0);
        run.Frame(0.0f);
        EXPECT_EQ(run.mover.GetObjectState(), c.end);
        EXPECT_EQ(run.ends, std::vector<bool>{true});
        EXPECT_TRUE(run.mover.Path().empty());
        // One more frame after arrival, to show that the handler is not called again.
        run.Frame();
        EXPECT_EQ(run.ends.size(), 1u);
    }
}

TEST(NavMeshMoveTest, AStepIsSpeedTimesTheFrameAtMostOneUnit) {
    struct Case {
        const char *name;
        float deltaTime;
        float step;
    };
    // At speed 2 a frame of 0.016 s moves 0.032. A frame of 0.6 s would move 1.2 and is held at 1,
    // the side of one cell.
    const Case cases[] = {{"a short frame", 0.016f, 0.032f}, {"a long frame", 0.6f, 1.0f}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MoverRun run;
        ASSERT_TRUE(run.w.loaded());
        const Vector3 start = run.w.centre(0, 0);
        run.mover.Start(start, false, false, -1, 2.0f);
        run.mover.MoveTo(run.w.centre(9, 0), false);
        run.Frame(c.deltaTime);
        EXPECT_NEAR(run.mover.position.x - start.x, c.step, 1e-5f);
        EXPECT_FLOAT_EQ(run.mover.position.z, start.z);
    }
}

// With the cell ahead occupied the path is dropped; after more than 0.1 s the mover asks again for
// the same target and walks around.
TEST(NavMeshMoveTest, AnOccupiedCellAheadMakesTheMoverThinkAndReplan) {
    struct Case {
        const char *name;
        std::function<void(MoverRun &)> occupy;
    };
    const Case cases[] = {
        {"another walker", [](MoverRun &run) { run.w.cell(5, 0)->SetIsIn(true); }},
        {"a moving block",
         [](MoverRun &run) {
             // The block is centred on cell (5, 0) and is slow, so it is still there after its one
             // update. The assertion on IsIn after occupy confirms that the cell counts as taken.
             auto block = std::make_shared<DynamicBlock>();
             block->Init({7, {5.5f, 0, 0.5f}, 0.4f, 0.4f}, run.w.world());
             block->InitPos({4.5f, 0, 0.5f}, {6.5f, 0, 0.5f});
             block->speed = 0.01f;
             block->Update(1.0f / 60.0f);
             run.w.world().AddBlock(block);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MoverRun run;
        ASSERT_TRUE(run.w.loaded());
        run.mover.Start(run.w.centre(0, 0), false, true, -1, 2.0f);
        const Vector3 target = run.w.centre(9, 0);
        run.Order(target);
        run.Frame();
        ASSERT_FALSE(run.mover.Path().empty());
        // The cell is taken only after the path has been laid, so the mover meets the obstacle
        // while walking instead of planning around it from the start.
        c.occupy(run);
        ASSERT_TRUE(run.w.cell(5, 0)->IsIn());
        ASSERT_TRUE(run.FramesUntil([&] { return run.mover.GetObjectState() == ObjectState::Think; }));
        EXPECT_TRUE(run.mover.Path().empty());
        // Cell (5, 0) begins at x = 5, so the mover has stopped short of it.
        EXPECT_LT(run.mover.position.x, 5.0f);
        // Two updates add up to 0.1 s, which is not yet more than 0.1; the third makes 0.15 and
        // sends the request. Update is called directly here, so the waiting state can be seen
        // before the answer is collected by the Frame below.
        for (int i = 0; i < 3; ++i)
            run.mover.Update(0.05f);
        EXPECT_EQ(run.mover.GetObjectState(), ObjectState::DoOtherRequest);
        run.Frame();
        EXPECT_EQ(run.mover.GetObjectState(), ObjectState::DoOther);
        ASSERT_FALSE(run.mover.Path().empty());
        EXPECT_EQ(run.mover.Path().back(), target);
        for (const Vector3 &point : run.mover.Path())
            EXPECT_NE(run.w.grid(1)->GetCell(point), run.w.cell(5, 0));
        EXPECT_TRUE(run.FramesUntil([&] { return !run.ends.empty(); }, 2000));
        EXPECT_EQ(run.ends, std::vector<bool>{true});
    }
}

TEST(NavMeshMoveTest, AFailedFirstRequestLeavesTheMoverStandingAndSaysSo) {
    MoverRun run;
    ASSERT_TRUE(run.w.loaded());
    const Vector3 start = run.w.centre(2, 1);
    run.mover.Start(start, false, false, -1, 2.0f);
    engine::LogCapture log;
    // (50, 50) lies far outside the 10 by 2 map. Over the 120 frames, two simulated seconds, the
    // handler hears false once and the message appears once, so the request is not repeated.
    run.Order({50, 0, 50});
    for (int i = 0; i < 120; ++i)
        run.Frame();
    EXPECT_EQ(run.mover.GetObjectState(), ObjectState::DoOther);
    EXPECT_EQ(run.mover.position, start);
    EXPECT_EQ(run.ends, std::vector<bool>{false});
    EXPECT_EQ(log.CountContaining("toGrid is not in valid position : 50, 0, 50"), 1) << log.Dump();
}

TEST(NavMeshMoveTest, AnUnreachableTargetEndsAtTheNearestCellWithFalse) {
    // Column 7 is a wall across all three rows, which cuts the target at (9, 1) off. The nearest
    // cell that can be reached is (6, 1).
    MoverRun run("grid 1\npositionInWorld 5 0 1.5\npicture\n.......#..\n.......#..\n.......#..\nend\n");
    ASSERT_TRUE(run.w.loaded());
    run.mover.Start(run.w.centre(0, 1), false, false, -1, 2.0f);
    run.Order(run.w.centre(9, 1));
    ASSERT_TRUE(run.FramesUntil([&] { return !run.ends.empty(); }, 2000));
    EXPECT_EQ(run.ends, std::vector<bool>{false});
    // A squared distance of 0.4 is about 0.63 units, which leaves room for a mover that counts as
    // arrived half a unit short.
    EXPECT_LT(Vector3::Square(run.mover.position, run.w.centre(6, 1)), 0.4f);
}

TEST(NavMeshMoveTest, AMoverOnItsTargetGetsAZeroDirection) {
    MoverRun run;
    ASSERT_TRUE(run.w.loaded());
    const Vector3 here = run.w.centre(4, 0);
    run.mover.Start(here, false, false, -1, 2.0f);
    run.Order(here);
    run.Frame();
    const Vector3 &direction = run.mover.GetNormal();
    // Start and target coincide, so the direction has length zero, and dividing by that length
    // would give NaN. A NaN direction would spoil the position on the next step, so a zero vector
    // is expected.
    EXPECT_TRUE(direction.IsFinite());
    EXPECT_EQ(direction, Vector3());
    EXPECT_EQ(run.mover.position, here);
    EXPECT_EQ(run.ends, std::vector<bool>{true});
}

TEST(NavMeshMoveTest, OnlyTheLatestOfTwoRequestsIsWalked) {
    MoverRun run;
    ASSERT_TRUE(run.w.loaded());
    run.mover.Start(run.w.centre(0, 0), false, false, -1, 2.0f);
    run.mover.MoveTo(run.w.centre(9, 1), false);
    run.mover.MoveTo(run.w.centre(4, 1), false);
    run.Frame();
    ASSERT_FALSE(run.mover.Path().empty());
    EXPECT_EQ(run.mover.Path().back(), run.w.centre(4, 1));
    // A second frame makes sure that a late answer to the first request does not replace the path.
    run.Frame();
    EXPECT_EQ(run.mover.Path().back(), run.w.centre(4, 1));
}

// The handler is dropped before it runs, so a move it orders keeps a handler of its own.
TEST(NavMeshMoveTest, AMoveOrderedFromTheHandlerKeepsItsHandler) {
    MoverRun run;
    ASSERT_TRUE(run.w.loaded());
    run.mover.Start(run.w.centre(0, 0), false, false, -1, 2.0f);
    std::vector<int> heard;
    run.mover.EndMoveHandler = [&](bool) {
        heard.push_back(1);
        // The handler is reassigned while it is running. Calling it through the member would
        // destroy the lambda in mid-call, and clearing the member after the call would lose the
        // second handler, so the list would stop at 1.
        run.mover.EndMoveHandler = [&](bool) { heard.push_back(2); };
        run.mover.MoveTo(run.w.centre(0, 1), false);
    };
    run.mover.MoveTo(run.w.centre(2, 0), false);
    ASSERT_TRUE(run.FramesUntil([&] { return heard.size() == 2; }, 2000));
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(NavMeshMoveTest, APatrollerWalksAtSpeedTwoAndStaysAtAPointWithoutLinks) {
    MoverRun run("grid 1\npositionInWorld 5 0 1\npointNet 1\npicture\n..........\n.......A..\nend\n");
    ASSERT_TRUE(run.w.loaded());
    run.mover.Start(run.w.centre(0, 1), true, false, 1, 7.0f);
    run.Frame();
    // The 7 passed to Start is overridden for a patroller.
    EXPECT_FLOAT_EQ(run.mover.speed, 2.0f);
    ASSERT_TRUE(run.FramesUntil([&] { return run.mover.GetObjectState() == ObjectState::Wait; }, 2000));
    EXPECT_LT(Vector3::Square(run.mover.position, run.w.centre(7, 0)), 0.4f);
    // The counter belongs to the class and is shared by all movers, so its value is compared
    // before and after instead of being checked against a fixed number. An unchanged count over
    // two simulated seconds shows that a point without links triggers no further requests.
    const int requests = NavMeshMove::count;
    for (int i = 0; i < 120; ++i)
        run.Frame();
    EXPECT_EQ(NavMeshMove::count, requests);
    EXPECT_EQ(run.mover.GetObjectState(), ObjectState::Wait);
}

TEST(NavMeshMoveTest, StartingOutsideEveryGridLeavesTheMoverDisabled) {
    MoverRun run;
    engine::LogCapture log;
    // x = -40 is outside the corridor, which spans 0 to 10, so there is no grid to start on. The
    // mover is switched off and the log says so once.
    run.mover.Start({-40, 0, 0}, false, false, -1, 2.0f);
    EXPECT_FALSE(run.mover.isEnable);
    EXPECT_EQ(log.CountContaining("g is null !"), 1) << log.Dump();
}
