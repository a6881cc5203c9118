#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "pathfinding/Cell.h"
#include "pathfinding/GridData.h"
#include "pathfinding/SideType.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Portal;

// A walk grid: an axis-aligned rectangle on the ground plane (x, z) cut into precisionX columns
// and precisionZ rows of square cells, of which only the stored cells exist (the rest are holes).
// Built once per load; afterwards only the cells' masks, occupancy and search scratch change.
//
// Cells are found by the key x + z * precisionX, in a dense slot array when at least half the
// rectangle is stored and in a hash map otherwise; both give the same answers.
class Grid {
public:
    struct IndexPair {
        int16_t x = 0;
        int16_t y = 0;
        friend bool operator==(const IndexPair &, const IndexPair &) = default;
    };
    enum class CellStorage { Automatic, Dense, Sparse };

    Grid() = default;
    Grid(const Grid &) = delete;
    Grid &operator=(const Grid &) = delete;

    // False, with nothing set, for a record without cells, with a cell outside the rectangle or
    // with two cells at one index (the reason says which).
    bool Init(const GridData &data, CellStorage storage = CellStorage::Automatic, std::string *reason = nullptr);
    // Records every cell's neighbour on each side its mask opens.
    void SetNeighborsData();

    // The cell at indices (x, z), or none outside the rectangle or in a hole.
    Cell *GetCell(int x, int z) const;
    // The column and row of a point, or none outside the bounds (edges included). A point on the
    // right or top edge belongs to the last column or row.
    std::optional<IndexPair> GetIndexPair(const Vector3 &position) const;
    Cell *GetCell(const Vector3 &position) const;
    // None for no cell or a side its mask does not open; else the cell beyond that side.
    Cell *GetNeighbor(const Cell *cell, SideType side) const;
    // The cell beyond a side of indices (x, z), or none.
    Cell *CellNeighbor(int x, int z, SideType side) const;
    // -1000 for a point on no cell or on a blocked cell; else the cell's sample there.
    float GetHeight(const Vector3 &position) const;
    // Strictly inside the bounds and the height band.
    bool IsPositionIn(const Vector3 &position) const;

    // Links a portal with every portal already standing in this grid and, when it is real, adds it.
    void InitPortalNeighbors(Portal *portal);
    void RemovePortal(Portal *portal);

    // Drops every cell; used by the grid generator.
    void Clear();

    std::size_t CellCount() const { return _cellCount; }
    Cell &CellAt(std::size_t i) const { return _cells[i]; }
    bool IsDense() const { return _dense; }
    float LeftSide() const { return _leftSide; }
    float RightSide() const { return _rightSide; }
    float TopSide() const { return _topSide; }
    float BottomSide() const { return _bottomSide; }

    int16_t id = 0;
    Vector3 positionInWorld;
    float halfXLength = 0.0f;
    float halfZLength = 0.0f;
    int16_t precisionX = 0;
    int16_t precisionZ = 0;
    int16_t cellPrecision = 0;
    float cellHalfLength = 0.0f;
    float cellLength = 0.0f;
    float height = 0.0f;
    std::vector<Portal *> portalList;
    float heightTop = 0.0f;
    float heightBottom = 0.0f;
    bool showEditorLines = false;

private:
    int32_t Key(int x, int z) const { return x + z * precisionX; }

    float _leftSide = 0.0f;
    float _rightSide = 0.0f;
    float _topSide = 0.0f;
    float _bottomSide = 0.0f;
    std::unique_ptr<Cell[]> _cells;
    std::size_t _cellCount = 0;
    bool _dense = false;
    std::vector<int32_t> _slots;
    std::unordered_map<int32_t, int32_t> _sparse;
};

} // namespace Lattice::PathFinding
