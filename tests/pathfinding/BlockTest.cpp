#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "pathfinding/DynamicBlock.h"
#include "pathfinding/Grid.h"
#include "pathfinding/World.h"
#include "support/PathMapFixtures.h"

using namespace Lattice::PathFinding;

namespace {

// 10 x 5 cells of side 1 around the origin: x -5..5, z -2.5..2.5.
const char *kField = "grid 1\npicture\n..........\n..........\n..........\n..........\n..........\nend\n";

struct BlockWorld {
    explicit BlockWorld(const char *picture = kField) {
        for (const GridData &grid : test::MapPicture(picture).grids)
            test::AddGrid(world, grid);
    }
    std::shared_ptr<DynamicBlock> Block(Vector3 at, float halfWidth, float halfLength, Vector3 to) {
        auto block = std::make_shared<DynamicBlock>();
        block->Init({1, at, halfWidth, halfLength}, world);
        block->InitPos(to, at);
        world.AddBlock(block);
        return block;
    }
    std::set<std::pair<int, int>> Marked(const DynamicBlock &block) const {
        std::set<std::pair<int, int>> cells;
        for (const Cell *cell : block.OccupiedCells())
            cells.emplace(cell->GetIndexXInGrid(), cell->GetIndexZInGrid());
        return cells;
    }
    World world;
};

} // namespace

TEST(BlockTest, AMoveAlongXSweepsTheRightEdgeAndFreesWhatItLeaves) {
    BlockWorld w;
    Grid &grid = *w.world.GetGrid(1);
    auto block = w.Block({-3.0f, 0, 0}, 0.5f, 0.4f, {3.0f, 0, 0});
    block->Update(0.1f);
    EXPECT_EQ(w.Marked(*block), (std::set<std::pair<int, int>>{{3, 2}}));
    // Twenty more frames keep it heading for its end point (it turns on the 23rd).
    for (int frame = 0; frame < 20; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        block->Update(0.1f);
        const float x = block->position.x;
        std::optional<Grid::IndexPair> edge = grid.GetIndexPair({x + block->halfWidth, 0, 0});
        ASSERT_TRUE(edge);
        EXPECT_GT(block->direction().x, 0.0f);
        EXPECT_TRUE(w.Marked(*block).contains({edge->x, 2}));
        for (const Cell *cell : block->OccupiedCells())
            EXPECT_LE(std::abs(cell->positionInWorld.x - x), block->halfWidth + 0.5f);
        EXPECT_EQ(w.Marked(*block).size(), block->OccupiedCells().size());
        for (std::size_t i = 0; i < grid.CellCount(); ++i) {
            const Cell &cell = grid.CellAt(i);
            bool listed = std::find(block->OccupiedCells().begin(), block->OccupiedCells().end(), &cell) !=
                          block->OccupiedCells().end();
            EXPECT_EQ(cell.Occupants(), listed ? 1 : 0);
        }
    }
    // Swept past: the first cell it marked is free and open again.
    EXPECT_EQ(grid.GetCell(3, 2)->Occupants(), 0);
    EXPECT_TRUE(grid.GetCell(2, 2)->CanMoveToNeighbor(SideType::Right));
}

TEST(BlockTest, ABlockNearItsEndPointTurnsInThatFrame) {
    BlockWorld w;
    auto block = w.Block({0.0f, 0, 0}, 0.5f, 0.5f, {0.5f, 0, 0});
    block->Update(0.1f);
    EXPECT_EQ(block->toPos(), Vector3(0.0f, 0, 0));
}

// Kept as designed: a diagonal move marks only its x leading edge, and an unmoved block nothing.
TEST(BlockTest, DiagonalAndStillBlocksMarkAsDesigned) {
    BlockWorld w;
    auto diagonal = w.Block({-3.0f, 0, -1.0f}, 0.5f, 0.9f, {3.0f, 0, 2.0f});
    diagonal->Update(0.1f);
    // Right edge x -1.9 (column 3), z from -1.6 to 0.2 (rows 0 to 2).
    EXPECT_EQ(w.Marked(*diagonal), (std::set<std::pair<int, int>>{{3, 0}, {3, 1}, {3, 2}}));

    BlockWorld still;
    auto block = still.Block({1.0f, 0, 1.0f}, 0.5f, 0.5f, {1.0f, 0, 1.0f});
    block->Update(0.1f);
    EXPECT_TRUE(block->OccupiedCells().empty());
}

TEST(BlockTest, ABlockLeavingFreesItsShareOfACellAWalkerStandsOn) {
    BlockWorld w;
    Grid &grid = *w.world.GetGrid(1);
    Cell &shared = *grid.GetCell(3, 2);
    shared.SetIsIn(true);
    auto block = w.Block({-3.0f, 0, 0}, 0.5f, 0.4f, {3.0f, 0, 0});
    block->Update(0.1f);
    EXPECT_EQ(shared.Occupants(), 2);
    for (int frame = 0; frame < 20; ++frame)
        block->Update(0.1f);
    EXPECT_EQ(shared.Occupants(), 1);
    EXPECT_FALSE(grid.GetCell(2, 2)->CanMoveToNeighbor(SideType::Right));
    shared.SetIsIn(false);
    EXPECT_TRUE(grid.GetCell(2, 2)->CanMoveToNeighbor(SideType::Right));
}

// The edge spans two grids whose columns do not line up: each part is marked in its own grid's
// indices, clipped to that grid.
TEST(BlockTest, AnEdgeAcrossTwoGridsUsesEachGridsOwnIndices) {
    BlockWorld w("grid 1\npositionInWorld 0 0 -1.5\npicture\n......\n......\n......\nend\n"
                 "grid 2\npositionInWorld 1 0 1.5\npicture\n....\n....\n....\nend\n");
    Grid *lower = w.world.GetGrid(1);
    Grid *upper = w.world.GetGrid(2);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    // After one step the right edge stands at x 0.6: column 3 of the lower grid, 1 of the upper.
    auto block = w.Block({-0.5f, 0, 0}, 0.5f, 0.8f, {5.5f, 0, 0});
    block->Update(0.1f);
    std::set<std::tuple<int, int, int>> marked;
    for (const Cell *cell : block->OccupiedCells())
        marked.emplace(cell->GetGrid()->id, cell->GetIndexXInGrid(), cell->GetIndexZInGrid());
    EXPECT_EQ(marked, (std::set<std::tuple<int, int, int>>{{1, 3, 2}, {2, 1, 0}}));
}

// The cells' grid lies above its centre's height band; freeing them must not look the grid up by
// the centre.
TEST(BlockTest, CellsAreFreedThroughTheirOwnGrid) {
    BlockWorld w("grid 1\nheight 5\npicture\n........\nend\n");
    Grid &grid = *w.world.GetGrid(1);
    ASSERT_EQ(w.world.GetGrid(grid.GetCell(0, 0)->positionInWorld), nullptr);
    auto block = w.Block({-3.0f, 5.0f, 0}, 0.5f, 0.4f, {3.0f, 5.0f, 0});
    block->Update(0.1f);
    ASSERT_FALSE(block->OccupiedCells().empty());
    for (int frame = 0; frame < 20; ++frame)
        block->Update(0.1f);
    EXPECT_EQ(grid.GetCell(2, 0)->Occupants(), 0);
}

TEST(BlockTest, ClearingTheWorldMakesABlockForgetItsCells) {
    BlockWorld w;
    auto block = w.Block({-3.0f, 0, 0}, 0.5f, 0.4f, {3.0f, 0, 0});
    block->Update(0.1f);
    ASSERT_FALSE(block->OccupiedCells().empty());
    w.world.Clear();
    EXPECT_TRUE(block->OccupiedCells().empty());
    block->Update(0.1f);
    EXPECT_TRUE(block->OccupiedCells().empty());
}
