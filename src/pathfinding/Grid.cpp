/*
 * Builds a rectangular field of cells from loaded data and finds them by index or by world
 * position. Init validates and indexes the records, then creates the cells; SetNeighborsData must
 * follow, because it looks cells up through that index. Position queries go through GetIndexPair
 * to an index pair and from there to GetCell, which reads either a flat slot table or a hash map.
 * The grid owns its cells, while portals are only listed by pointer.
 */
#include "pathfinding/Grid.h"

#include <algorithm>

#include "pathfinding/Portal.h"

namespace Lattice::PathFinding {

namespace {

// Height reported where there is no cell to stand on or the cell is blocked.
constexpr float kNoGround = -1000.0f;

void SetReason(std::string *out, std::string reason) {
    if (out)
        *out = std::move(reason);
}

} // namespace

bool Grid::Init(const GridData &data, CellStorage storage, std::string *reason) {
    if (data.cellList.empty()) {
        SetReason(reason, "the grid has no cells");
        return false;
    }
    // The negated comparison also refuses a NaN half length, which a plain <= 0 test would let
    // through.
    if (data.precisionX < 1 || data.precisionZ < 1 || data.cellPrecision < 1 || !(data.cellHalfLength > 0.0f)) {
        SetReason(reason, "the grid's sizes are not above 0");
        return false;
    }
    const int px = data.precisionX;
    const int pz = data.precisionZ;
    const std::size_t slots = static_cast<std::size_t>(px) * static_cast<std::size_t>(pz);
    const std::size_t count = data.cellList.size();
    // Automatic picks the table once at least half the slots are filled: a 10 by 10 grid uses it
    // from 50 cells up and the hash map at 49.
    const bool dense = storage == CellStorage::Dense || (storage == CellStorage::Automatic && count * 2 >= slots);

    // Index everything first, so a refused record leaves the grid untouched.
    std::vector<int32_t> denseSlots;
    std::unordered_map<int32_t, int32_t> sparse;
    if (dense)
        denseSlots.assign(slots, -1);
    else
        sparse.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const CellData &cell = data.cellList[i];
        const int x = cell.indexXInGrid;
        const int z = cell.indexZInGrid;
        if (x < 0 || x >= px || z < 0 || z >= pz) {
            SetReason(reason, "cell " + std::to_string(i) + " lies outside the grid");
            return false;
        }
        // Row-major key: with 10 columns, cell (3, 2) gets 23. It has to agree with Key, which
        // GetCell uses for the lookup.
        const int32_t key = x + z * px;
        bool fresh = true;
        if (dense) {
            // A slot still at -1 has not been claimed; a value of 0 or more means an earlier
            // record has the same indices.
            fresh = denseSlots[static_cast<std::size_t>(key)] < 0;
            denseSlots[static_cast<std::size_t>(key)] = static_cast<int32_t>(i);
        } else {
            fresh = sparse.emplace(key, static_cast<int32_t>(i)).second;
        }
        if (!fresh) {
            SetReason(reason, "cell " + std::to_string(i) + " repeats the indices of another cell");
            return false;
        }
    }

    id = data.id;
    positionInWorld = data.positionInWorld;
    height = data.height;
    heightTop = data.heightTop;
    heightBottom = data.heightBottom;
    cellPrecision = data.cellPrecision;
    cellHalfLength = data.cellHalfLength;
    precisionX = data.precisionX;
    precisionZ = data.precisionZ;
    cellLength = 2.0f * cellHalfLength;
    // Half the extent of the whole grid, not of a cell: 4 columns with a cell half length of 0.5
    // give 2, so the sides lie 2 either way from the centre.
    halfXLength = cellHalfLength * precisionX;
    halfZLength = cellHalfLength * precisionZ;
    _leftSide = positionInWorld.x - halfXLength;
    _rightSide = positionInWorld.x + halfXLength;
    _topSide = positionInWorld.z + halfZLength;
    _bottomSide = positionInWorld.z - halfZLength;
    _dense = dense;
    _slots = std::move(denseSlots);
    _sparse = std::move(sparse);
    portalList.clear();

    // Allocated once at full size, since cells can't be copied and neighbours, blocks and searches
    // keep raw pointers to them. Running Init again replaces the array and ends the life of the
    // old cells.
    _cells = std::make_unique<Cell[]>(count);
    _cellCount = count;
    for (std::size_t i = 0; i < count; ++i) {
        const CellData &cell = data.cellList[i];
        // Centres sit at odd multiples of the half length from the left side. With the grid
        // centred at 0, 4 columns and half length 0.5, column 3 is at -2 + 7 * 0.5 = 1.5.
        Vector3 centre(positionInWorld.x - halfXLength + (2.0f * cell.indexXInGrid + 1.0f) * cellHalfLength,
                       positionInWorld.y,
                       positionInWorld.z - halfZLength + (2.0f * cell.indexZInGrid + 1.0f) * cellHalfLength);
        _cells[i].Init(cell, centre, this);
    }
    return true;
}

void Grid::SetNeighborsData() {
    for (std::size_t i = 0; i < _cellCount; ++i) {
        Cell &cell = _cells[i];
        // The loaded mask, not the live one, so occupants present at this moment don't cost a cell
        // its links. An open side with no cell behind it is recorded as null.
        const uint8_t mask = cell.GetLoadedNeighborByte();
        for (int bit = 0; bit < 8; ++bit)
            if (mask & (1u << bit))
                cell.SetNeighbor(Cell::IndexToSideType(bit), GetCell(cell.GetIndexXInGrid() + kSideOffsets[bit].dx,
                                                                     cell.GetIndexZInGrid() + kSideOffsets[bit].dz));
    }
}

Cell *Grid::GetCell(int x, int z) const {
    // The range check must come before the key: with 10 columns, (-1, 1) would give key 9, which
    // is cell (9, 0).
    if (x < 0 || x >= precisionX || z < 0 || z >= precisionZ)
        return nullptr;
    const int32_t key = Key(x, z);
    if (_dense) {
        int32_t slot = _slots[static_cast<std::size_t>(key)];
        return slot < 0 ? nullptr : &_cells[static_cast<std::size_t>(slot)];
    }
    auto it = _sparse.find(key);
    return it == _sparse.end() ? nullptr : &_cells[static_cast<std::size_t>(it->second)];
}

std::optional<Grid::IndexPair> Grid::GetIndexPair(const Vector3 &position) const {
    if (_cellCount == 0)
        return std::nullopt;
    if (!(position.x >= _leftSide && position.x <= _rightSide && position.z >= _bottomSide && position.z <= _topSide))
        return std::nullopt;
    // The far edges count as inside, so the division can yield one too many: at the right side of
    // a 4-column grid it gives 4, which is clamped to column 3. In the returned pair, y holds the
    // row along z.
    int column = std::min(static_cast<int>((position.x - _leftSide) / cellLength), precisionX - 1);
    int row = std::min(static_cast<int>((position.z - _bottomSide) / cellLength), precisionZ - 1);
    return IndexPair{static_cast<int16_t>(std::max(column, 0)), static_cast<int16_t>(std::max(row, 0))};
}

Cell *Grid::GetCell(const Vector3 &position) const {
    std::optional<IndexPair> pair = GetIndexPair(position);
    return pair ? GetCell(pair->x, pair->y) : nullptr;
}

Cell *Grid::GetNeighbor(const Cell *cell, SideType side) const {
    // Tests the live mask, so a neighbour that is currently occupied is not returned. CellNeighbor
    // skips this test, which lets SetWaysIn reach cells whose sides are closed.
    if (!cell || !cell->CanMoveToNeighbor(side))
        return nullptr;
    return CellNeighbor(cell->GetIndexXInGrid(), cell->GetIndexZInGrid(), side);
}

Cell *Grid::CellNeighbor(int x, int z, SideType side) const {
    int index = SideIndex(side);
    if (index < 0)
        return nullptr;
    const int nx = static_cast<int16_t>(x + kSideOffsets[index].dx);
    const int nz = static_cast<int16_t>(z + kSideOffsets[index].dz);
    return GetCell(nx, nz);
}

float Grid::GetHeight(const Vector3 &position) const {
    Cell *cell = GetCell(position);
    if (!cell || cell->IsBlocked())
        return kNoGround;
    // HeightAt clamps instead of testing the cell's bounds again, so rounding at an edge can't
    // turn a found cell into the outside value.
    return cell->HeightAt(position);
}

bool Grid::IsPositionIn(const Vector3 &position) const {
    // Strict on every side, unlike GetIndexPair, and limited to the height band: a point exactly
    // on the border is not in the grid here, yet still maps to a cell.
    return _leftSide < position.x && position.x < _rightSide && _bottomSide < position.z && position.z < _topSide &&
           height - heightBottom < position.y && position.y < height + heightTop;
}

void Grid::InitPortalNeighbors(Portal *portal) {
    if (!portal || std::find(portalList.begin(), portalList.end(), portal) != portalList.end())
        return;
    // The newcomer is given the portals listed so far before it joins the list, so it is never
    // handed itself. A portal of another type than kReal gets neighbours too but stays unlisted,
    // so later portals are not given it.
    for (std::size_t i = 0; i < portalList.size(); ++i)
        portal->AddNeighbor(portalList[i]);
    portal->gridID = id;
    if (portal->type == Portal::kReal)
        portalList.push_back(portal);
}

void Grid::RemovePortal(Portal *portal) {
    // Only the list entry goes; neighbours added to other portals are not touched.
    std::erase(portalList, portal);
}

void Grid::Clear() {
    for (std::size_t i = 0; i < _cellCount; ++i)
        _cells[i].Clear();
    // Pointers to this grid's cells dangle from here on, so holders have to drop them first, as
    // Block::ForgetCells does.
    _cells.reset();
    _cellCount = 0;
    _slots.clear();
    _sparse.clear();
}

} // namespace Lattice::PathFinding
