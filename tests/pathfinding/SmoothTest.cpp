#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "pathfinding/Cell.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MapText.h"
#include "pathfinding/Smooth.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// A grid of cells of side 1 whose lower-left corner is the origin, drawn as picture rows.
GridData Rows(const std::string &rows, float cellHalfLength = 0.5f) {
    GridData data = test::PictureGrid("grid 1\npicture\n" + rows + "end\n");
    data.cellHalfLength = cellHalfLength;
    data.positionInWorld = {cellHalfLength * data.precisionX, 0.0f, cellHalfLength * data.precisionZ};
    return data;
}

// Closes the side between (x, z) and its neighbour on `side`, both ways.
void CloseSide(GridData &data, int x, int z, SideType side) {
    const int i = SideIndex(side);
    for (CellData &cell : data.cellList) {
        if (cell.indexXInGrid == x && cell.indexZInGrid == z)
            cell.neighbors &= static_cast<uint8_t>(~SideBit(side));
        if (cell.indexXInGrid == x + kSideOffsets[i].dx && cell.indexZInGrid == z + kSideOffsets[i].dz)
            cell.neighbors &= static_cast<uint8_t>(~SideBit(Cell::GetOppositeSide(side)));
    }
}

} // namespace

// A straight line is judged by the exact cells it touches, not by samples along it.
TEST(SmoothTest, AStraightLineFailsOnEveryCellItTouches) {
    struct Case {
        const char *name;
        GridData grid;
        Vector3 from;
        Vector3 to;
        std::function<void(Grid &)> change;
        bool free;
    };
    GridData step = Rows(".....\n.....\n.....\n");
    CloseSide(step, 1, 1, SideType::Right);
    GridData tiny = Rows("........\n", 1e-6f);
    GridData diagonal = Rows("...\n#..\n.#.\n");
    CloseSide(diagonal, 0, 0, SideType::RightTop);
    const Case cases[] = {
        {"an open row", Rows(".....\n.....\n.....\n"), {0.5f, 0, 1.5f}, {4.5f, 0, 1.5f}, {}, true},
        {"a blocked cell on the line", Rows(".....\n..#..\n.....\n"), {0.5f, 0, 1.5f}, {4.5f, 0, 1.5f}, {}, false},
        // Samples half a cell apart pass either side of this corner.
        {"the corner of a blocked cell", Rows("....\n..#.\n....\n"), {0.5f, 0, 0.5f}, {3.5f, 0, 2.5f}, {}, false},
        {"the same line beside an open corner", Rows("....\n....\n....\n"), {0.5f, 0, 0.5f}, {3.5f, 0, 2.5f}, {}, true},
        {"a closed side between two walkable cells", step, {0.5f, 0, 1.5f}, {4.5f, 0, 1.5f}, {}, false},
        {"a hole on the line", Rows(".....\n.. ..\n.....\n"), {0.5f, 0, 1.5f}, {4.5f, 0, 1.5f}, {}, false},
        {"an occupied cell on the line",
         Rows(".....\n.....\n.....\n"),
         {0.5f, 0, 1.5f},
         {4.5f, 0, 1.5f},
         [](Grid &g) { g.GetCell(2, 1)->SetIsIn(true); },
         false},
        // Through a cell corner the line steps diagonally, as the search does.
        {"a diagonal through a corner between two blocked cells",
         Rows("...\n#..\n.#.\n"),
         {0.5f, 0, 0.5f},
         {2.5f, 0, 2.5f},
         {},
         true},
        {"the same diagonal with that side closed", diagonal, {0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}, {}, false},
        {"an end beyond the grid", Rows("....\n"), {0.5f, 0, 0.5f}, {9.5f, 0, 0.5f}, {}, false},
        {"cells a millionth wide", tiny, {1e-6f, 0, 1e-6f}, {15e-6f, 0, 1e-6f}, {}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Grid *grid = test::AddGrid(world, c.grid);
        ASSERT_NE(grid, nullptr);
        if (c.change)
            c.change(*grid);
        const Cell *fromCell = grid->GetCell(c.from);
        ASSERT_NE(fromCell, nullptr);
        Smooth smooth;
        EXPECT_EQ(smooth.MoveDirectly(c.from, c.to, fromCell), c.free);
    }
}
