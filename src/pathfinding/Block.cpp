/*
 * Records an obstacle's rectangle and takes occupancy of grid cells for it. Both sweeps go through
 * SetCellIsIn, which pairs one SetIsIn(true) with one entry in _list; DynamicBlock::Deal later
 * undoes the pair together.
 */
#include "pathfinding/Block.h"

#include <algorithm>

#include "pathfinding/Cell.h"

namespace Lattice::PathFinding {

void Block::Init(const BlockData &data, World &world) {
    _world = &world;
    id = data.id;
    position = data.position;
    halfWidth = data.halfWidth;
    halfLength = data.halfLength;
    _leftTopIndexPair = {};
    _leftBottomIndexPair = {};
    _rightTopIndexPair = {};
    _rightBottomIndexPair = {};
}

// The flag is ignored: this path only occupies. A null grid or a slot without a cell is skipped.
void Block::SetCellIsIn(bool, int x, int z, Grid *grid) {
    Cell *cell = grid ? grid->GetCell(x, z) : nullptr;
    // Listed once: an edge that sweeps the same cell on later frames adds no second occupancy.
    if (!cell || std::find(_list.begin(), _list.end(), cell) != _list.end())
        return;
    cell->SetIsIn(true);
    _list.push_back(cell);
}

void Block::SetCellsIsIn(bool flag, int min, int max, int z, Grid *grid) {
    // Both ends are included, so min == max marks one cell and min > max marks none.
    for (int x = min; x <= max; ++x)
        SetCellIsIn(flag, x, z, grid);
}

void Block::SetCellsIsIn1(bool flag, int min, int max, int x, Grid *grid) {
    for (int z = min; z <= max; ++z)
        SetCellIsIn(flag, x, z, grid);
}

} // namespace Lattice::PathFinding
