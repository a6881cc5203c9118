/*
 * Runs the synchronous search over random maps and scores its walks. Each map kind gets its own
 * world and mesh; connected cell pairs go through Request, and the one recorded answer is checked
 * against the raw map data and measured against the pair's optimum. Invalid walks and length
 * ratios are only summed inside the loop, so both verdicts fall once per kind.
 */
#include <gtest/gtest.h>

#include "pathfinding/Grid.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"
#include "support/PathSearchFixtures.h"
#include "support/RandomGridMaps.h"

using namespace Lattice::PathFinding;

// On the benchmark's map kinds at 256 x 256: every smoothed walk is one a walker may take, and on
// average it is within 5 % of the shortest eight-way walk a plain Dijkstra finds on the same sides.
TEST(SearchQualityTest, SmoothedWalksAreValidAndNearTheOptimum) {
    constexpr int kSize = 256;
    constexpr int kPairs = 100;
    for (const test::GridMapKind &kind : test::kGridMapKinds) {
        SCOPED_TRACE(kind.name);
        const GridData map = test::RandomGridMap(kSize, kind.obstacles, kind.seed);
        World world;
        ASSERT_NE(test::AddGrid(world, map), nullptr);
        NavigationMesh mesh(&world);
        double ratios = 0.0;
        int invalid = 0;
        for (const test::CellPair &pair : test::ConnectedPairs(map, kPairs, kind.seed + 1)) {
            const test::CellIndex start = pair.start;
            const test::CellIndex goal = pair.goal;
            // With cells of side 1 and the corner at the origin, half a cell more is the centre:
            // cell (3, 7) gives (3.5, 0, 7.5).
            const Vector3 from(start.x + 0.5f, 0, start.z + 0.5f);
            const Vector3 to(goal.x + 0.5f, 0, goal.z + 0.5f);
            test::PathRecorder recorder;
            PathRequestData request = test::PathRequest(from, to, &recorder);
            ASSERT_TRUE(mesh.Request(&request));
            std::vector<test::PathRecorder::Answer> answers = recorder.answers();
            ASSERT_EQ(answers.size(), 1u);
            ASSERT_TRUE(answers[0].path);
            EXPECT_TRUE(answers[0].reached);
            if (!test::WalkIsValid(map, start, goal, *answers[0].path))
                ++invalid;
            // The optimum is an eight-way walk, so a smoothed one that cuts across at other angles
            // may score below 1.
            ratios += test::WalkLength(from, *answers[0].path) / pair.optimum;
        }
        EXPECT_EQ(invalid, 0);
        // Right only while ConnectedPairs yields exactly kPairs pairs.
        const double mean = ratios / kPairs;
        EXPECT_LE(mean, 1.05);
        RecordProperty(std::string("mean length ratio, ") + kind.name, std::to_string(mean));
    }
}
