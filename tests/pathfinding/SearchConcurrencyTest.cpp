#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "pathfinding/Cell.h"
#include "pathfinding/NavMeshMove.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/TempPortal.h"
#include "support/PathSearchFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// Grid 1 spans x -8..0 and grid 2 x 0..8, z -2..2; two portal pairs join them at the seam.
const char *kTwoRooms = "grid 1\npositionInWorld -4 0 0\nportalMesh 1\npicture\n"
                        "........\n...#...0\n...#...2\n........\nend\n"
                        "grid 2\npositionInWorld 4 0 0\nportalMesh 1\npicture\n"
                        "........\n1...#...\n3...#...\n........\nend\n";

} // namespace

// Everything the game does at once, for ThreadSanitizer: the worker serves queued requests and
// posts movers' results while the main thread ticks the movers, toggles occupancy and runs
// synchronous searches between frames. Every requester hears exactly once and the world ends clean.
TEST(SearchConcurrencyTest, TheWorkerServesWhileTheMainThreadMovesOccupiesAndSearches) {
    test::PictureWorld w(kTwoRooms);
    ASSERT_TRUE(w.loaded());
    NavigationMesh mesh(&w.world());
    const std::array<Vector3, 4> targets = {w.centre(0, 0), w.centre(7, 3, 2), w.centre(0, 3), w.centre(7, 0, 2)};

    struct Walker {
        std::unique_ptr<NavMeshMove> mover;
        int moves = 0;
        int ends = 0;
    };
    std::vector<Walker> walkers(4);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        Walker &walker = walkers[i];
        walker.mover = std::make_unique<NavMeshMove>(&mesh, &w.world());
        walker.mover->Start(w.centre(static_cast<int>(i), 1, i % 2 == 0 ? 1 : 2), false, true, -1, 6.0f);
        ASSERT_TRUE(walker.mover->isEnable);
        // Each end orders the next move from the handler, so results keep crossing threads.
        walker.mover->EndMoveHandler = [&walker, &targets](bool) {
            ++walker.ends;
            ++walker.moves;
            walker.mover->MoveTo(targets[static_cast<std::size_t>(walker.moves) % targets.size()], false);
        };
        walker.mover->MoveTo(targets[i], false);
        walker.moves = static_cast<int>(i);
    }

    test::PathRecorder queued;
    test::PathRecorder synchronous;
    Cell *toggled = w.cell(5, 1);
    ASSERT_NE(toggled, nullptr);
    int queuedCount = 0;
    int synchronousCount = 0;
    for (int frame = 0; frame < 400; ++frame) {
        PathRequestData request = test::PathRequest(targets[frame % 4], targets[(frame + 1) % 4], &queued);
        mesh.RequestPathInThread(&request);
        ++queuedCount;
        toggled->SetIsIn(frame % 2 == 0);
        if (frame % 5 == 0) {
            PathRequestData now = test::PathRequest(targets[(frame + 2) % 4], targets[frame % 4], &synchronous);
            EXPECT_TRUE(mesh.Request(&now));
            ++synchronousCount;
        }
        for (Walker &walker : walkers)
            walker.mover->Update(1.0f / 30.0f);
        // Now and then the queue drains, so the movers' answers come within the run.
        if (frame % 4 == 3)
            mesh.WaitUntilIdle();
    }
    toggled->SetIsIn(false);
    mesh.WaitUntilIdle();

    EXPECT_EQ(queued.count(), static_cast<std::size_t>(queuedCount));
    ASSERT_EQ(synchronous.count(), static_cast<std::size_t>(synchronousCount));
    for (const test::PathRecorder::Answer &answer : synchronous.answers())
        EXPECT_TRUE(answer.path.has_value());
    for (Walker &walker : walkers) {
        EXPECT_GT(walker.ends, 0);
        walker.mover->Stop();
    }
    mesh.WaitUntilIdle();
    EXPECT_TRUE(test::NoSearchFlags(w.world()));
    EXPECT_TRUE(test::NoTemporaryLinks(w.world()));
    EXPECT_EQ(TempPortal::IdsInUse(), 0u);
}
