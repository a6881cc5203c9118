#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/BlockData.h"
#include "pathfinding/Grid.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Cell;
class World;

// An axis-aligned rectangular obstacle on the ground plane. A plain block holds its rectangle and
// marks nothing; a moving block (DynamicBlock) occupies the cells it sweeps. Each block lists a
// cell at most once and holds one occupancy of it while listed.
class Block {
public:
    Block() = default;
    virtual ~Block() = default;
    Block(const Block &) = delete;
    Block &operator=(const Block &) = delete;

    void Init(const BlockData &data, World &world);
    virtual void OnDestory() {}
    // Drops the list of occupied cells without touching them (their grids are going).
    void ForgetCells() { _list.clear(); }
    const std::vector<Cell *> &OccupiedCells() const { return _list; }

    int32_t id = 0;
    Vector3 position;
    float halfWidth = 0.0f;
    float halfLength = 0.0f;

protected:
    // Occupies the cell (x, z) of the grid when it exists and this block does not hold it yet.
    void SetCellIsIn(bool flag, int x, int z, Grid *grid);
    // Along a row (x from min to max at z) and along a column (z from min to max at x).
    void SetCellsIsIn(bool flag, int min, int max, int z, Grid *grid);
    void SetCellsIsIn1(bool flag, int min, int max, int x, Grid *grid);

    World *_world = nullptr;
    Vector3 _leftTopPos;
    Vector3 _rightTopPos;
    Vector3 _rightBottomPos;
    Vector3 _leftBottomPos;
    Grid *_leftTopGrid = nullptr;
    Grid *_rightTopGrid = nullptr;
    Grid *_rightBottomGrid = nullptr;
    Grid *_leftBottomGrid = nullptr;
    float _leftSide = 0.0f;
    float _rightSide = 0.0f;
    float _topSide = 0.0f;
    float _bottomSide = 0.0f;
    Grid::IndexPair _leftTopIndexPair;
    Grid::IndexPair _leftBottomIndexPair;
    Grid::IndexPair _rightTopIndexPair;
    Grid::IndexPair _rightBottomIndexPair;
    std::vector<Cell *> _list;
};

} // namespace Lattice::PathFinding
