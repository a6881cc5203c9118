#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

#include "pathfinding/CellData.h"
#include "pathfinding/SideType.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Grid;
class Portal;

// One square cell of a walk grid: its side mask (the sides a walker may leave by), blocked flag,
// height samples, the portal standing on it and the scratch of the grid search.
//
// The mask and the occupancy are atomics read relaxed: the search worker reads them while the
// main thread moves blocks and walkers. Occupancy is a count, so a block and a walker on one cell
// do not free each other's cell; while any occupant stays, the neighbours' sides into the cell are
// closed, and when the last one leaves they return to exactly what the map loaded.
class Cell {
public:
    // A corner's offsets from a segment's start and end; the sign of Answer() tells on which side
    // of the segment's line the corner lies (0: on it).
    struct PositionAtLine {
        float deltStartX = 0.0f;
        float deltStartZ = 0.0f;
        float deltEndX = 0.0f;
        float deltEndZ = 0.0f;
        float Answer() const { return deltStartX * deltEndZ - deltEndX * deltStartZ; }
    };

    Cell() = default;
    Cell(const Cell &) = delete;
    Cell &operator=(const Cell &) = delete;

    void Init(const CellData &data, const Vector3 &centre, Grid *grid);

    // -10000 outside the cell's bounds; else the sample of the sub-square holding the point.
    float GetHeight(const Vector3 &position) const;
    // The sample of a point already known to lie in this cell, its sub-square clamped to the cell
    // (a point on the cell's right or top edge uses the last sub-square).
    float HeightAt(const Vector3 &position) const;
    // The sample with key sx * cellPrecision + sz, else the grid's height; after Clear the lowest
    // float.
    float GetHeight(int sx, int sz) const;

    int GetIndexXInGrid() const { return _indexX; }
    int GetIndexZInGrid() const { return _indexZ; }
    uint8_t GetNeighborByte() const { return _mask.load(std::memory_order_relaxed); }
    uint8_t GetLoadedNeighborByte() const { return _loadedMask; }
    bool IsBlocked() const { return _blocked; }
    Grid *GetGrid() const { return _parentGrid; }
    const Vector3 &GetCellWorldPosition() const { return positionInWorld; }
    const std::vector<std::pair<int16_t, float>> &Samples() const { return _samples; }

    int CalculateH(int i, int j) const;
    float CalculateG(int x, int z) const;

    // The side bit of bit index 0..7, In for any other index.
    static SideType IndexToSideType(int index);
    // The opposite side, In for a value that is not a side.
    static SideType GetOppositeSide(SideType side);

    // The neighbour recorded for an open side of the loaded map, or none.
    Cell *GetNeighbor(SideType side) const;
    // The same by the side's bit index 0..7 (the search's inner loop).
    Cell *NeighborAt(int index) const { return _neighbors[static_cast<std::size_t>(index)]; }
    void SetNeighbor(SideType side, Cell *cell);
    bool CanMoveToNeighbor(SideType side) const { return (GetNeighborByte() & SideBit(side)) != 0; }

    // One occupant arrives (true) or leaves (false); the portal on the cell follows.
    void SetIsIn(bool isIn);
    bool IsIn() const { return Occupants() > 0; }
    int Occupants() const { return _occupants.load(std::memory_order_relaxed); }

    // The boundary element the segment from start to end crosses, skipping the one it entered by.
    SideType GetSide(const Vector3 &start, const Vector3 &end, SideType lastSide) const;

    // Drops the samples and neighbours; used by the grid generator.
    void Clear();

    // Grid-search scratch, owned by the one search that runs at a time.
    bool isDrawClose = false;
    bool isInOpenList = false;
    bool isInCloseList = false;
    float g = 0.0f;
    float h = 0.0f;
    float f = 0.0f;
    Cell *parent = nullptr;

    Vector3 positionInWorld;
    Portal *portal = nullptr;
    float leftSide = 0.0f;
    float rightSide = 0.0f;
    float topSide = 0.0f;
    float bottomSide = 0.0f;

private:
    static SideType DealWithTwoPoint(float ans1, float ans2, const PositionAtLine &p1, const PositionAtLine &p2,
                                     SideType lastSide, SideType newSide);
    void SetWaysIn(bool open);

    Grid *_parentGrid = nullptr;
    int16_t _indexX = 0;
    int16_t _indexZ = 0;
    bool _blocked = false;
    bool _hasData = false;
    uint8_t _loadedMask = 0;
    std::atomic<uint8_t> _mask{0};
    std::atomic<int32_t> _occupants{0};
    // Sorted by key for the lookup.
    std::vector<std::pair<int16_t, float>> _samples;
    std::array<Cell *, 8> _neighbors{};
};

} // namespace Lattice::PathFinding
