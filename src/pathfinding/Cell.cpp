/*
 * Holds the state of one walkable square and answers questions about its height, its open sides
 * and where a segment leaves it. Grid::Init fills the cell, and Grid::SetNeighborsData links it to
 * its neighbours afterwards. Occupancy is not written into the cell's own mask: SetIsIn changes
 * the masks of the surrounding cells, so a walker is stopped while leaving them. Height queries
 * turn a position into a sub-square, then into a key, and look that up in the sorted samples.
 */
#include "pathfinding/Cell.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "pathfinding/Grid.h"
#include "pathfinding/Portal.h"

namespace Lattice::PathFinding {

namespace {

constexpr float kOutsideCell = -10000.0f;

// Maps an offset to a sub-square number. With cell length 1 and precision 4, offset 0.6 scales to
// 2.4 and gives 2, while offset 1.0 scales to 4 and is clamped to 3.
int SubSquare(float offset, float cellLength, int precision) {
    float scaled = offset / cellLength * static_cast<float>(precision);
    // Written as a negation so that NaN, like a negative offset, ends at 0 and never reaches the
    // cast to int.
    if (!(scaled >= 0.0f))
        return 0;
    return std::min(static_cast<int>(scaled), precision - 1);
}

} // namespace

void Cell::Init(const CellData &data, const Vector3 &centre, Grid *grid) {
    _parentGrid = grid;
    _indexX = data.indexXInGrid;
    _indexZ = data.indexZInGrid;
    _blocked = data.isBlocked;
    _loadedMask = data.neighbors;
    _mask.store(data.neighbors, std::memory_order_relaxed);
    _occupants.store(0, std::memory_order_relaxed);
    _samples = data.hightDic;
    if (_samples.size() > 1)
        std::sort(_samples.begin(), _samples.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    _hasData = true;
    _neighbors.fill(nullptr);
    positionInWorld = centre;
    // The grid's cellHalfLength must already be set here; Grid::Init assigns its sizes before it
    // initialises the cells.
    const float half = grid->cellHalfLength;
    leftSide = centre.x - half;
    rightSide = centre.x + half;
    topSide = centre.z + half;
    bottomSide = centre.z - half;
}

float Cell::GetHeight(const Vector3 &position) const {
    // The bounds are inclusive, so a point on a shared edge is accepted by both cells. NaN fails
    // the comparisons and counts as outside.
    if (!(position.x >= leftSide && position.x <= rightSide && position.z >= bottomSide && position.z <= topSide))
        return kOutsideCell;
    return HeightAt(position);
}

float Cell::HeightAt(const Vector3 &position) const {
    const int precision = _parentGrid->cellPrecision;
    const float length = _parentGrid->cellLength;
    return GetHeight(SubSquare(position.x - leftSide, length, precision),
                     SubSquare(position.z - bottomSide, length, precision));
}

float Cell::GetHeight(int sx, int sz) const {
    if (!_hasData)
        return std::numeric_limits<float>::lowest();
    // With precision 4, sub-square (2, 3) has key 11. The binary search below relies on the sort
    // done in Init.
    const auto key = static_cast<int16_t>(sx * _parentGrid->cellPrecision + sz);
    auto it = std::lower_bound(_samples.begin(), _samples.end(), key,
                               [](const auto &sample, int16_t k) { return sample.first < k; });
    if (it != _samples.end() && it->first == key)
        return it->second;
    // A sub-square without a sample of its own lies at the grid's base height.
    return _parentGrid->height;
}

int Cell::CalculateH(int i, int j) const {
    return std::abs(_indexX - i) + std::abs(_indexZ - j);
}

// Meant for an adjacent cell: sharing a column or row makes the step straight, otherwise it is
// diagonal. The distance itself is not measured.
float Cell::CalculateG(int x, int z) const {
    return (x == _indexX || z == _indexZ) ? 1.0f : 1.414f;
}

SideType Cell::IndexToSideType(int index) {
    if (index < 0 || index > 7)
        return SideType::In;
    return static_cast<SideType>(1 << index);
}

SideType Cell::GetOppositeSide(SideType side) {
    switch (side) {
    case SideType::LeftBottom:
        return SideType::RightTop;
    case SideType::Bottom:
        return SideType::Top;
    case SideType::RightBottom:
        return SideType::LeftTop;
    case SideType::Left:
        return SideType::Right;
    case SideType::Right:
        return SideType::Left;
    case SideType::LeftTop:
        return SideType::RightBottom;
    case SideType::Top:
        return SideType::Bottom;
    case SideType::RightTop:
        return SideType::LeftBottom;
    default:
        return SideType::In;
    }
}

Cell *Cell::GetNeighbor(SideType side) const {
    int index = SideIndex(side);
    return index < 0 ? nullptr : _neighbors[static_cast<std::size_t>(index)];
}

void Cell::SetNeighbor(SideType side, Cell *cell) {
    int index = SideIndex(side);
    if (index >= 0)
        _neighbors[static_cast<std::size_t>(index)] = cell;
}

void Cell::SetIsIn(bool isIn) {
    if (isIn) {
        // fetch_add returns the count before the change, so only the first arrival closes the ways
        // in. Likewise, below, a previous count of 1 marks the last departure.
        if (_occupants.fetch_add(1, std::memory_order_relaxed) == 0)
            SetWaysIn(false);
    } else {
        // A departure without a matching arrival is ignored, which keeps the count from going
        // negative.
        if (_occupants.load(std::memory_order_relaxed) == 0)
            return;
        if (_occupants.fetch_sub(1, std::memory_order_relaxed) == 1)
            SetWaysIn(true);
    }
    if (portal)
        portal->isIn.store(IsIn(), std::memory_order_relaxed);
}

// Every neighbour's side into this cell, not only those this cell's own mask opens, so a map with
// one-way sides cannot leave a way into an occupied cell.
void Cell::SetWaysIn(bool open) {
    for (int i = 0; i < 8; ++i) {
        SideType side = IndexToSideType(i);
        Cell *neighbour = _parentGrid->CellNeighbor(_indexX, _indexZ, side);
        if (!neighbour)
            continue;
        // The bit belongs to the neighbour and points back here: for the neighbour on the Left it
        // is that cell's Right bit.
        const uint8_t bit = SideBit(GetOppositeSide(side));
        // Closing needs no check, but reopening consults the loaded mask, so a side the map had
        // closed does not become open when an occupant leaves.
        if (!open)
            neighbour->_mask.fetch_and(static_cast<uint8_t>(~bit), std::memory_order_relaxed);
        else if (neighbour->_loadedMask & bit)
            neighbour->_mask.fetch_or(bit, std::memory_order_relaxed);
    }
}

// Strict crossing test between the segment and one cell edge. The first product is negative when
// the edge's corners lie on opposite sides of the segment's line, the second when start and end
// lie on opposite sides of the edge's line. Both are needed, since the first alone would accept an
// edge behind the start.
SideType Cell::DealWithTwoPoint(float ans1, float ans2, const PositionAtLine &p1, const PositionAtLine &p2,
                                SideType lastSide, SideType newSide) {
    if (ans1 * ans2 < 0.0f && lastSide != newSide &&
        (p1.deltStartX * p2.deltStartZ - p2.deltStartX * p1.deltStartZ) *
                (p1.deltEndX * p2.deltEndZ - p2.deltEndX * p1.deltEndZ) <
            0.0f)
        return newSide;
    return SideType::In;
}

SideType Cell::GetSide(const Vector3 &start, const Vector3 &end, SideType lastSide) const {
    auto corner = [&](float cx, float cz) {
        return PositionAtLine{cx - start.x, cz - start.z, cx - end.x, cz - end.z};
    };
    const PositionAtLine leftBottom = corner(leftSide, bottomSide);
    const PositionAtLine leftTop = corner(leftSide, topSide);
    const PositionAtLine rightBottom = corner(rightSide, bottomSide);
    const PositionAtLine rightTop = corner(rightSide, topSide);
    const float a1 = leftBottom.Answer();
    const float a2 = leftTop.Answer();
    const float a3 = rightBottom.Answer();
    const float a4 = rightTop.Answer();

    // Corners come before edges: an answer of 0 makes the product in DealWithTwoPoint 0, so
    // neither edge meeting at that corner would report a crossing.
    if (a1 == 0.0f && lastSide != SideType::LeftBottom)
        return SideType::LeftBottom;
    if (a2 == 0.0f && lastSide != SideType::LeftTop)
        return SideType::LeftTop;
    if (a3 == 0.0f && lastSide != SideType::RightBottom)
        return SideType::RightBottom;
    if (a4 == 0.0f && lastSide != SideType::RightTop)
        return SideType::RightTop;

    // For a cell spanning -1 to 1 on both axes and a segment from (0, 0) to (3, 0), a1 = -3 and a2
    // = 3, but start and end are on the same side of the left edge. The top edge has 3 and 3. The
    // right edge has 3 and -3 with start and end on either side of it, so the result is Right.
    SideType side = DealWithTwoPoint(a1, a2, leftBottom, leftTop, lastSide, SideType::Left);
    if (side != SideType::In)
        return side;
    side = DealWithTwoPoint(a2, a4, leftTop, rightTop, lastSide, SideType::Top);
    if (side != SideType::In)
        return side;
    side = DealWithTwoPoint(a4, a3, rightTop, rightBottom, lastSide, SideType::Right);
    if (side != SideType::In)
        return side;
    return DealWithTwoPoint(a3, a1, rightBottom, leftBottom, lastSide, SideType::Bottom);
}

void Cell::Clear() {
    _samples.clear();
    _hasData = false;
    _neighbors.fill(nullptr);
}

} // namespace Lattice::PathFinding
