#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "pathfinding/GridData.h"

namespace Lattice::PathFinding {

class Cell;
class Grid;
class World;

// Authoring component: samples the terrain under a rectangle of cellSizeX by cellSizeZ cells
// around its object into a grid record. Each cell is sampled at the lower-left corner of each of its
// cellPrecision x cellPrecision sub-squares by a ray down onto "Terrain" (a miss anywhere leaves the
// cell out: a hole); a cell is blocked when a "Blocks" collider overlaps the vertical capsule over
// its centre; a side opens toward a walkable neighbour whose ground differs by at most climbHeight.
class GridCreator : public engine::Component {
public:
    GridCreator();
    ~GridCreator() override;

    // The generator becomes GridCreator::instance.
    void Start() override;

    // CreateGridAndCells, then the grid file under root.
    bool CreateGridAndCellsInEditor(const std::filesystem::path &root);
    // Builds gridData and grid and registers a copy of the grid with the world. False (logged,
    // naming the grid id) for sizes the map files cannot hold or without physics.
    bool CreateGridAndCells();
    void CreateCellData(int i, int j, float x0, float z0, float itemLength);
    bool IsCellBlocked(int indexX, int indexZ, const Vector3 &pos, float radius, float y) const;
    // The side masks of gridData from the climb test between grid's cells.
    void InitNeighborsData();
    bool IsCanMoveToNeighbor(const Cell &cell, const Cell &neighbor) const;
    // Drops the grid and empties the world.
    void Clear();

    static inline engine::Handle<GridCreator> instance;

    int16_t id = 0;
    int16_t cellSizeX = 0;
    int16_t cellSizeZ = 0;
    float cellHalfLength = 0.0f;
    int16_t cellPrecision = 10;
    float heightTop = 0.0f;
    float heightBottom = 0.0f;
    float climbHeight = 0.5f;
    float gridHeight = 0.05f;
    GridData gridData;
    std::unique_ptr<Grid> grid;
    // Where the built grid is registered; the game's world when none.
    World *world = nullptr;

private:
    bool Refuse(const std::string &reason) const;
};

} // namespace Lattice::PathFinding
