#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "pathfinding/AStar.h"
#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/NavigationMesh.h"
#include "pathfinding/PathInSameGrid.h"
#include "support/PathSearchFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// 16 x 16 cells of side 1 from (0, 0) to (16, 16): two walls and a hook around the target.
const char *kGolden = "grid 1\npositionInWorld 8 0 8\npicture\n"
                      "................\n"
                      "................\n"
                      "..######........\n"
                      ".......#........\n"
                      ".......#...###..\n"
                      ".......#.....#..\n"
                      ".......#.....#..\n"
                      ".......#.....#..\n"
                      "....####.....#..\n"
                      ".............#..\n"
                      ".........#####..\n"
                      ".........#......\n"
                      ".........#......\n"
                      ".........#......\n"
                      "................\n"
                      "................\n"
                      "end\n";

// Target (4, 1) walled in; (2, 1) and (4, 3) are the nearest cells outside, equally near.
const char *kWalledOff = "......\n...###\n...#.#\n...###\n";

using Indices = std::vector<std::pair<int, int>>;

Indices IndicesOf(const std::vector<Cell *> &cells) {
    Indices out;
    for (const Cell *cell : cells)
        out.emplace_back(cell->GetIndexXInGrid(), cell->GetIndexZInGrid());
    return out;
}

std::string Describe(const std::vector<Vector3> &points) {
    std::string out;
    for (const Vector3 &p : points)
        out += "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") ";
    return out;
}

// The search pieces run by hand on one picture world.
struct SearchRun {
    explicit SearchRun(std::string_view picture) : w(picture) {}

    // The turning cells from (fx, fz) to (tx, tz), and whether the target was reached.
    Indices Turning(int fx, int fz, int tx, int tz, bool *reached = nullptr) {
        Cell *from = w.cell(fx, fz);
        Cell *to = w.cell(tx, tz);
        EXPECT_NE(from, nullptr);
        EXPECT_NE(to, nullptr);
        if (!from || !to)
            return {};
        Cell *result = astar.Calculate(from, to);
        if (reached)
            *reached = result == to;
        Indices out = IndicesOf(search.GetPath(result));
        astar.Clear();
        search.Clear();
        return out;
    }

    // The listener's walk of a whole same-grid search.
    std::optional<std::vector<Vector3>> Walk(int fx, int fz, int tx, int tz, bool smooth = true) {
        test::PathRecorder recorder;
        PathRequestData request = test::PathRequest(w.centre(fx, fz), w.centre(tx, tz), &recorder, smooth);
        EXPECT_TRUE(search.Calculate(*w.grid(1), request));
        return recorder.only();
    }

    test::PictureWorld w;
    AStar astar;
    PathInSameGrid search;
};

} // namespace

// The search, its tie-breaks and its turning cells, pinned on one map: any change to the open
// list's order or the direction test shows here.
TEST(GridSearchTest, GoldenPathOnASixteenBySixteenMap) {
    SearchRun run(kGolden);
    ASSERT_TRUE(run.w.loaded());
    bool reached = false;
    const Indices turning = run.Turning(2, 9, 13, 3, &reached);
    EXPECT_TRUE(reached);
    EXPECT_EQ(turning, (Indices{{2, 9}, {3, 8}, {3, 7}, {9, 1}, {11, 3}, {13, 3}}));
    std::optional<std::vector<Vector3>> smoothed = run.Walk(2, 9, 13, 3);
    ASSERT_TRUE(smoothed);
    EXPECT_EQ(*smoothed, (std::vector<Vector3>{{3.5f, 0, 7.5f}, {9.5f, 0, 1.5f}, {13.5f, 0, 3.5f}}))
        << Describe(*smoothed);
    std::optional<std::vector<Vector3>> plain = run.Walk(2, 9, 13, 3, false);
    ASSERT_TRUE(plain);
    // Unsmoothed: the centre of every turning cell, the start's included.
    EXPECT_EQ(plain->size(), turning.size());
    EXPECT_EQ(plain->front(), run.w.centre(2, 9));
    EXPECT_TRUE(test::NoSearchFlags(run.w.world()));
}

TEST(GridSearchTest, ShortCases) {
    struct Case {
        const char *name;
        const char *rows;
        std::pair<int, int> from;
        std::pair<int, int> to;
        Indices turning;
        std::vector<Vector3> smoothed;
        bool reached;
    };
    // Cells of side 1 from (0, 0); the centre of cell (x, z) is (x + 0.5, z + 0.5).
    const Case cases[] = {
        {"start and end in the same cell", "....\n....\n", {1, 0}, {1, 0}, {{1, 0}}, {{1.5f, 0, 0.5f}}, true},
        {"a corridor along x turns nowhere", "......\n", {0, 0}, {5, 0}, {{0, 0}, {5, 0}}, {{5.5f, 0, 0.5f}}, true},
        {"a diagonal between two blocked cells costs one step",
         ".#\n#.\n",
         {0, 1},
         {1, 0},
         {{0, 1}, {1, 0}},
         {{1.5f, 0, 0.5f}},
         true},
        {"a hole bends the smoothed line",
         "......\n.    .\n......\n",
         {0, 1},
         {5, 1},
         {{0, 1}, {1, 0}, {4, 0}, {5, 1}},
         {{1.5f, 0, 0.5f}, {4.5f, 0, 0.5f}, {5.5f, 0, 1.5f}},
         true},
        {"a walled-off target leads to the nearest closed cell",
         kWalledOff,
         {0, 1},
         {4, 1},
         {{0, 1}, {1, 1}, {3, 3}, {4, 3}},
         {{3.5f, 0, 3.5f}, {4.5f, 0, 3.5f}},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = std::string("grid 1\npositionInWorld 0 0 0\npicture\n") + c.rows + "end\n";
        // Centre the picture's rectangle so its lower-left corner is the origin.
        test::PictureWorld probe(picture);
        ASSERT_NE(probe.grid(1), nullptr);
        const Grid &g = *probe.grid(1);
        const std::string placed = "grid 1\npositionInWorld " + std::to_string(g.halfXLength) + " 0 " +
                                   std::to_string(g.halfZLength) + "\npicture\n" + c.rows + "end\n";
        SearchRun run(placed);
        ASSERT_TRUE(run.w.loaded());
        bool reached = false;
        EXPECT_EQ(run.Turning(c.from.first, c.from.second, c.to.first, c.to.second, &reached), c.turning);
        EXPECT_EQ(reached, c.reached);
        std::optional<std::vector<Vector3>> walk = run.Walk(c.from.first, c.from.second, c.to.first, c.to.second);
        ASSERT_TRUE(walk);
        EXPECT_EQ(*walk, c.smoothed) << Describe(*walk);
        EXPECT_TRUE(test::NoSearchFlags(run.w.world()));
    }
}

// Of the closed cells equally near an unreachable target, the one closed later is the walk's end.
TEST(GridSearchTest, TheLaterClosedOfTwoEquallyNearCellsWins) {
    SearchRun run(std::string("grid 1\npositionInWorld 3 0 2\npicture\n") + kWalledOff + "end\n");
    ASSERT_TRUE(run.w.loaded());
    Cell *left = run.w.cell(2, 1);
    Cell *top = run.w.cell(4, 3);
    Cell *target = run.w.cell(4, 1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_FLOAT_EQ(Vector3::Square(left->positionInWorld, target->positionInWorld),
                    Vector3::Square(top->positionInWorld, target->positionInWorld));
    Cell *result = run.astar.Calculate(run.w.cell(0, 1), target);
    const std::vector<Cell *> &closed = run.astar.CloseList();
    const auto leftAt = std::find(closed.begin(), closed.end(), left);
    const auto topAt = std::find(closed.begin(), closed.end(), top);
    ASSERT_NE(leftAt, closed.end());
    ASSERT_NE(topAt, closed.end());
    EXPECT_EQ(result, leftAt > topAt ? left : top);
    run.astar.Clear();
    EXPECT_TRUE(test::NoSearchFlags(run.w.world()));
}

// The open list's order decides which of equal cells is taken first.
TEST(GridSearchTest, TheOpenListTakesTiesInInsertionOrder) {
    struct Case {
        const char *name;
        std::vector<float> f;
        // Indices into f, in the order the cells are taken.
        std::vector<int> taken;
    };
    const Case cases[] = {
        {"cheapest first", {3, 1, 2}, {1, 2, 0}},
        {"with one open cell an equal one is taken first", {2, 2}, {1, 0}},
        {"with more an equal one goes in front of the one found", {2, 2, 2}, {1, 0, 2}},
        {"an equal one among others", {5, 2, 1, 2}, {2, 1, 3, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Cell> cells(c.f.size());
        AStar astar;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            cells[i].f = c.f[i];
            astar.AddCellIntoOpenList(&cells[i]);
        }
        std::vector<int> taken;
        while (!astar.OpenList().empty())
            taken.push_back(static_cast<int>(astar.GetMinValueCellInOpenList() - cells.data()));
        EXPECT_EQ(taken, c.taken);
        astar.Clear();
    }
}
