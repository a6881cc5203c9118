/*
 * Checks the grid's lookups by index and by point, its heights, neighbour masks, occupancy and
 * segment crossings. Most tests build their grid from fixture data through one helper, which loads
 * the records first and then links the neighbours, and then query the grid or a single cell. Most
 * expected numbers come from one small map of four columns and three rows with cells of side 1,
 * spanning x 8 to 12 and z 18.5 to 21.5. Occupancy is the state that cells share: entering one
 * cell changes the masks of the cells around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pathfinding/Grid.h"
#include "pathfinding/Portal.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// Loads the records and then links the neighbours, in that order, because the links are made
// between cells that Init has created. The result of Init is kept in built, since gtest's ASSERT
// macros return from the enclosing function and cannot be used in a constructor; a test has to
// assert it itself.
struct GridFixture {
    explicit GridFixture(const GridData &data, Grid::CellStorage storage = Grid::CellStorage::Automatic) {
        built = grid.Init(data, storage);
        grid.SetNeighborsData();
    }
    Grid grid;
    bool built = false;
};

// Eight set bits, one for each side and corner around a cell.
constexpr uint8_t kAllSides = 0xFF;

} // namespace

TEST(GridTest, FourByThreeGeometry) {
    GridFixture f(test::FourByThreeGrid());
    ASSERT_TRUE(f.built);
    const Grid &grid = f.grid;
    EXPECT_FLOAT_EQ(grid.LeftSide(), 8.0f);
    EXPECT_FLOAT_EQ(grid.RightSide(), 12.0f);
    EXPECT_FLOAT_EQ(grid.BottomSide(), 18.5f);
    EXPECT_FLOAT_EQ(grid.TopSide(), 21.5f);
    Cell *first = grid.GetCell(0, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->positionInWorld, Vector3(8.5f, 0.0f, 19.0f));
    // The corner gives (8.0 - 8.0) / 1 = 0 for x and (18.5 - 18.5) / 1 = 0 for z, so it falls in
    // the first cell.
    EXPECT_EQ(grid.GetIndexPair({8.0f, 0.0f, 18.5f}), (Grid::IndexPair{0, 0}));
    EXPECT_EQ(grid.GetCell(Vector3(8.0f, 0.0f, 18.5f)), first);
    // IsPositionIn is stricter than GetCell: the corner that has just found a cell does not count
    // as inside, while a point 0.1 further in on both axes does.
    EXPECT_FALSE(grid.IsPositionIn({8.0f, 0.0f, 18.5f}));
    EXPECT_TRUE(grid.IsPositionIn({8.1f, 0.0f, 18.6f}));
    // x and z lie well inside the rectangle here, so the refusal comes from the height of 1.
    EXPECT_FALSE(grid.IsPositionIn({9.0f, 1.0f, 19.0f}));
}

// A point on any edge belongs to the edge's own cells; it never aliases into the next row.
TEST(GridTest, PointsOnTheEdgesBelongToTheEdgeCells) {
    GridFixture f(test::FourByThreeGrid());
    ASSERT_TRUE(f.built);
    struct Row {
        const char *name;
        Vector3 point;
        int x;
        int z;
    };
    // The far edges are the delicate ones. For x = 12 the plain division gives (12 - 8) / 1 = 4,
    // one past the last column, and the answer must be 3; for z = 21.5 it gives 3 and the answer
    // must be 2. On the other axis 10.2 gives 2.2, which is column 2.
    const Row rows[] = {
        {"left edge", {8.0f, 0.0f, 20.0f}, 0, 1},         {"right edge", {12.0f, 0.0f, 20.0f}, 3, 1},
        {"bottom edge", {10.2f, 0.0f, 18.5f}, 2, 0},      {"top edge", {10.2f, 0.0f, 21.5f}, 2, 2},
        {"top right corner", {12.0f, 0.0f, 21.5f}, 3, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Cell *cell = f.grid.GetCell(row.point);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->GetIndexXInGrid(), row.x);
        EXPECT_EQ(cell->GetIndexZInGrid(), row.z);
        EXPECT_FLOAT_EQ(f.grid.GetHeight(row.point), 0.0f);
    }
    // Three points miss the rectangle by 0.01. The NaN is there because it fails every comparison,
    // so a test such as x < left || x > right would let it through to the index arithmetic.
    for (Vector3 outside : {Vector3(12.01f, 0.0f, 20.0f), Vector3(7.99f, 0.0f, 20.0f), Vector3(10.0f, 0.0f, 21.51f),
                            Vector3(std::nanf(""), 0.0f, 20.0f)}) {
        EXPECT_EQ(f.grid.GetCell(outside), nullptr);
        EXPECT_FLOAT_EQ(f.grid.GetHeight(outside), -1000.0f);
    }
    // Indices run from 0 to 3 in x and from 0 to 2 in z; one past either end, or a negative one,
    // answers null.
    EXPECT_EQ(f.grid.GetCell(4, 0), nullptr);
    EXPECT_EQ(f.grid.GetCell(0, 3), nullptr);
    EXPECT_EQ(f.grid.GetCell(-1, 0), nullptr);
}

TEST(GridTest, HeightSamplesBySubSquare) {
    // Ten samples per side give each cell 100 sub-squares of side 0.1. The key is column * 10 +
    // row, counted from the cell's left bottom corner.
    GridData data = test::FourByThreeGrid(10);
    data.height = 0.25f;
    data.cellList[0].hightDic = {{90, 3.0f}, {99, 4.0f}, {0, 1.0f}};
    data.cellList[1].isBlocked = true;
    GridFixture f(data);
    ASSERT_TRUE(f.built);
    const Cell &cell = *f.grid.GetCell(0, 0);
    struct Row {
        const char *name;
        Vector3 point;
        float height;
    };
    // Point (8.95, 18.55) is 0.95 and 0.05 into the cell, so column 9, row 0, key 90. The top
    // right corner would give column 10 and row 10; both are held at 9, which makes key 99. The
    // cell's centre has no sample stored near it and falls back to data.height, 0.25.
    const Row rows[] = {
        {"right-most column, bottom row: key 90", {8.95f, 0.0f, 18.55f}, 3.0f},
        {"left bottom: key 0", {8.01f, 0.0f, 18.51f}, 1.0f},
        {"on the cell's top right edge: clamped to key 99", {9.0f, 0.0f, 19.5f}, 4.0f},
        {"missing sample: the grid's height", {8.5f, 0.0f, 19.0f}, 0.25f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_FLOAT_EQ(cell.GetHeight(row.point), row.height);
    }
    // A cell asked about a point beyond its own edges answers -10000, a different value from the
    // -1000 that the grid gives for a point outside it.
    EXPECT_FLOAT_EQ(cell.GetHeight({9.01f, 0.0f, 19.0f}), -10000.0f);
    EXPECT_FLOAT_EQ(f.grid.GetHeight({8.95f, 0.0f, 18.55f}), 3.0f);
    // Cell (0, 1) is the second record, blocked above. The grid answers -1000 even at its centre,
    // not the 0.25 that an open cell without a sample gives.
    EXPECT_FLOAT_EQ(f.grid.GetHeight(f.grid.GetCell(0, 1)->positionInWorld), -1000.0f);
}

TEST(GridTest, DenseAndSparseCellsAnswerAlike) {
    // Spaces in the picture are places without a cell, so both storages have to represent gaps as
    // well as open and blocked cells.
    const GridData data = test::PictureGrid("grid 4\npicture\n.. #\n#  .\n .#.\nend\n");
    GridFixture dense(data, Grid::CellStorage::Dense);
    GridFixture sparse(data, Grid::CellStorage::Sparse);
    ASSERT_TRUE(dense.built);
    ASSERT_TRUE(sparse.built);
    EXPECT_TRUE(dense.grid.IsDense());
    EXPECT_FALSE(sparse.grid.IsDense());
    // The loops run one index beyond the rectangle on each side, so the comparison covers
    // out-of-range lookups as well as gaps.
    for (int x = -1; x <= 4; ++x)
        for (int z = -1; z <= 3; ++z) {
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
            const Cell *a = dense.grid.GetCell(x, z);
            const Cell *b = sparse.grid.GetCell(x, z);
            // Both must agree on whether there is a cell. This is an ASSERT because the lines
            // below dereference b after testing a alone.
            ASSERT_EQ(a == nullptr, b == nullptr);
            if (a) {
                EXPECT_EQ(a->IsBlocked(), b->IsBlocked());
                EXPECT_EQ(a->GetNeighborByte(), b->GetNeighborByte());
                EXPECT_EQ(a->positionInWorld, b->positionInWorld);
            }
        }
    // Two cells in a rectangle of twelve are few enough for the automatic choice to settle on
    // sparse storage.
    GridFixture automatic(test::PictureGrid("grid 5\npicture\n.   \n    \n   .\nend\n"));
    EXPECT_FALSE(automatic.grid.IsDense());
}

TEST(GridTest, RecordsThatCannotBeAGridAreRefusedWhole) {
    struct Row {
        const char *name;
        void (*change)(GridData &);
        const char *reason;
    };
    // Each change spoils one thing in an otherwise valid grid: index 9 in a grid four columns
    // wide, or record 5 made a copy of record 1. With a repeated index the later record is the one
    // reported.
    const Row rows[] = {
        {"no cells", [](GridData &g) { g.cellList.clear(); }, "the grid has no cells"},
        {"a cell outside", [](GridData &g) { g.cellList[2].indexXInGrid = 9; }, "cell 2 lies outside the grid"},
        {"two cells at one index", [](GridData &g) { g.cellList[5] = g.cellList[1]; },
         "cell 5 repeats the indices of another cell"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        GridData data = test::FourByThreeGrid();
        row.change(data);
        Grid grid;
        std::string reason;
        EXPECT_FALSE(grid.Init(data, Grid::CellStorage::Automatic, &reason));
        EXPECT_EQ(reason, row.reason);
        // A refused grid is left empty, without the cells that preceded the bad record and without
        // its dimensions.
        EXPECT_EQ(grid.CellCount(), 0u);
        EXPECT_EQ(grid.precisionX, 0);
    }
}

TEST(GridTest, NeighboursStopAtTheRectangleWhateverTheMask) {
    GridData data = test::FourByThreeGrid();
    for (CellData &cell : data.cellList)
        cell.neighbors = kAllSides;
    GridFixture f(data);
    // Cell (3, 2) is the top right corner. Its mask claims neighbours on all sides, but those to
    // the right and above would lie at x = 4 or z = 3 and must come back null, while left bottom
    // still leads to (2, 1).
    const Cell *corner = f.grid.GetCell(3, 2);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(f.grid.GetNeighbor(corner, SideType::Right), nullptr);
    EXPECT_EQ(f.grid.GetNeighbor(corner, SideType::RightTop), nullptr);
    EXPECT_EQ(f.grid.GetNeighbor(corner, SideType::Top), nullptr);
    EXPECT_EQ(f.grid.GetNeighbor(corner, SideType::LeftBottom), f.grid.GetCell(2, 1));
    EXPECT_EQ(corner->GetNeighbor(SideType::Left), f.grid.GetCell(2, 2));
    // In, the raw value 3 and a side leading off the grid all answer null.
    EXPECT_EQ(f.grid.CellNeighbor(0, 0, SideType::In), nullptr);
    EXPECT_EQ(f.grid.CellNeighbor(0, 0, static_cast<SideType>(3)), nullptr);
    EXPECT_EQ(f.grid.CellNeighbor(0, 0, SideType::Left), nullptr);
}

TEST(GridTest, SideTablesAreConstants) {
    EXPECT_EQ(Cell::IndexToSideType(0), SideType::LeftBottom);
    EXPECT_EQ(Cell::IndexToSideType(7), SideType::RightTop);
    // Indices 0 to 7 cover the eight sides; 8, one past them, gives In.
    EXPECT_EQ(Cell::IndexToSideType(8), SideType::In);
    EXPECT_EQ(Cell::GetOppositeSide(SideType::Left), SideType::Right);
    EXPECT_EQ(Cell::GetOppositeSide(SideType::LeftTop), SideType::RightBottom);
    EXPECT_EQ(Cell::GetOppositeSide(SideType::In), SideType::In);
    GridFixture f(test::FourByThreeGrid());
    // The lookups are repeated after a grid has been cleared, to show that they do not depend on
    // any grid's lifetime.
    f.grid.Clear();
    EXPECT_EQ(Cell::GetOppositeSide(SideType::Bottom), SideType::Top);
    EXPECT_EQ(Cell::IndexToSideType(3), SideType::Left);
}

// A block and a walker on one cell: the first to leave keeps the cell closed; the last restores
// the loaded masks exactly, a side the map had closed included.
TEST(GridTest, OccupantsAreCountedAndTheLastToLeaveRestoresTheMasks) {
    GridData data = test::FourByThreeGrid();
    // Closes the side of (0, 0) that leads to (1, 1) before loading. Without this, restoring the
    // mask could not be told apart from simply opening each side towards the cell that was left.
    data.cellList[0].neighbors &= static_cast<uint8_t>(~SideBit(SideType::RightTop));
    GridFixture f(data);
    Cell &centre = *f.grid.GetCell(1, 1);
    Cell &left = *f.grid.GetCell(0, 1);
    Cell &leftBottom = *f.grid.GetCell(0, 0);
    const uint8_t leftLoaded = left.GetNeighborByte();
    const uint8_t leftBottomLoaded = leftBottom.GetNeighborByte();

    centre.SetIsIn(true);
    centre.SetIsIn(true);
    EXPECT_EQ(centre.Occupants(), 2);
    EXPECT_FALSE(left.CanMoveToNeighbor(SideType::Right));
    centre.SetIsIn(false);
    EXPECT_TRUE(centre.IsIn());
    EXPECT_FALSE(left.CanMoveToNeighbor(SideType::Right));
    // Diagonal neighbours are closed as well, not just those sharing an edge.
    EXPECT_FALSE(f.grid.GetCell(2, 2)->CanMoveToNeighbor(SideType::LeftBottom));
    centre.SetIsIn(false);
    EXPECT_FALSE(centre.IsIn());
    EXPECT_EQ(left.GetNeighborByte(), leftLoaded);
    EXPECT_EQ(leftBottom.GetNeighborByte(), leftBottomLoaded);
    EXPECT_FALSE(leftBottom.CanMoveToNeighbor(SideType::RightTop));
    // One leave too many must stop at zero. A count of -1 would make the next walker to enter
    // bring it to 0, and the cell would look free.
    centre.SetIsIn(false);
    EXPECT_EQ(centre.Occupants(), 0);
    EXPECT_EQ(left.GetNeighborByte(), leftLoaded);
}

TEST(GridTest, OccupancyMarksThePortalOnTheCell) {
    World world;
    GridFixture f(test::FourByThreeGrid());
    Portal portal(world);
    Cell &cell = *f.grid.GetCell(2, 1);
    // Once a cell points at a portal, entering and leaving the cell has to carry over to the
    // portal's own state.
    cell.portal = &portal;
    cell.SetIsIn(true);
    EXPECT_TRUE(portal.IsIn());
    cell.SetIsIn(false);
    EXPECT_FALSE(portal.IsIn());
}

TEST(GridTest, SegmentCrossingReportsCornersBeforeEdges) {
    GridFixture f(test::FourByThreeGrid());
    const Cell &cell = *f.grid.GetCell(1, 1); // x 9..10, z 19.5..20.5
    struct Row {
        const char *name;
        Vector3 start;
        Vector3 end;
        SideType last;
        SideType side;
    };
    // The diagonal has slope 1 and passes through (9, 19.5) and (10, 20.5), both corners of the
    // cell; each corner also lies on two edges, and the corner is what must be reported. The last
    // value is the side the segment came in by and is skipped, so with LeftBottom given the answer
    // becomes RightTop. A segment that ends inside crosses nothing and gives In.
    const Row rows[] = {
        {"diagonal through two corners", {8.5f, 0, 19.0f}, {10.5f, 0, 21.0f}, SideType::In, SideType::LeftBottom},
        {"entered by that corner", {8.5f, 0, 19.0f}, {10.5f, 0, 21.0f}, SideType::LeftBottom, SideType::RightTop},
        {"straight right", {9.5f, 0, 20.0f}, {11.0f, 0, 20.0f}, SideType::In, SideType::Right},
        {"straight up, entered from the bottom", {9.5f, 0, 19.0f}, {9.5f, 0, 21.0f}, SideType::Bottom, SideType::Top},
        {"ending inside", {9.5f, 0, 20.0f}, {9.6f, 0, 20.0f}, SideType::In, SideType::In},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(cell.GetSide(row.start, row.end, row.last), row.side);
    }
}

TEST(GridTest, AClearedCellAnswersTheLowestHeight) {
    GridFixture f(test::FourByThreeGrid());
    Cell &cell = *f.grid.GetCell(0, 0);
    cell.Clear();
    // lowest() is the most negative float; min() would be the smallest positive normal one.
    EXPECT_EQ(cell.GetHeight(0, 0), std::numeric_limits<float>::lowest());
}
