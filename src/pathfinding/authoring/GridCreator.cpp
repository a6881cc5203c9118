/*
 * Turns terrain and obstacle colliders into a grid record by ray casts and capsule tests.
 * CreateGridAndCells fills the header of gridData, lets CreateCellData append each cell that has
 * ground at all its samples, and builds a first Grid from them. InitNeighborsData reads heights
 * from that Grid to write the side masks into gridData, so it can only run after the first build
 * and before the second.
 */
#include "pathfinding/authoring/GridCreator.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/Grid.h"
#include "pathfinding/LayerManager.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/World.h"
#include "pathfinding/engineVectors.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

namespace {

constexpr float kNoGround = -1000.0f;
// A sample this near the base height is left out: it reads back as the base height.
constexpr float kBaseBand = 0.05f;

} // namespace

GridCreator::GridCreator() = default;

// Defined here, where Grid is a complete type: the header only declares it, and unique_ptr needs
// the whole type to delete it.
GridCreator::~GridCreator() = default;

void GridCreator::Start() {
    instance = engine::Handle<GridCreator>(this);
}

bool GridCreator::Refuse(const std::string &reason) const {
    pathlog::Error("Grid generator " + std::to_string(id) + " on " + gameObject()->name() + ": " + reason);
    return false;
}

// A refused build ends the && early, so no file is written for it.
bool GridCreator::CreateGridAndCellsInEditor(const std::filesystem::path &root) {
    return CreateGridAndCells() && MapFileStorage::SaveGridData(root, gridData);
}

bool GridCreator::CreateGridAndCells() {
    // Emptied first because CreateCellData only appends: a second build would otherwise keep the
    // cells of the one before.
    gridData = {};
    gridData.id = id;
    gridData.positionInWorld = FromEngine(transform()->position());
    gridData.precisionX = cellSizeX;
    gridData.precisionZ = cellSizeZ;
    gridData.cellHalfLength = cellHalfLength;
    gridData.cellPrecision = cellPrecision;
    gridData.height = gridHeight;
    gridData.heightTop = heightTop;
    gridData.heightBottom = heightBottom;
    grid.reset();
    // The form !(x > 0) refuses NaN as well as zero and negative lengths.
    if (cellSizeX < 1 || cellSizeZ < 1 || !(cellHalfLength > 0.0f) || !std::isfinite(cellHalfLength))
        return Refuse("cell sizes must be above 0");
    if (cellPrecision < 1 || cellPrecision > MapFileStorage::kMaxCellPrecision)
        return Refuse("cellPrecision must be 1 to " + std::to_string(MapFileStorage::kMaxCellPrecision));
    if (!engine::PhysicsWorld::Current())
        return Refuse("no physics to sample the terrain with");

    const Vector3 &centre = gridData.positionInWorld;
    // The object stands at the middle of the rectangle and a cell is 2 * cellHalfLength wide. With
    // centre.x 100, 40 cells and a half length of 0.5, x0 is 100 - 0.5 * 40 = 80; at cellPrecision
    // 10, itemLength is 0.1.
    const float x0 = centre.x - cellHalfLength * cellSizeX;
    const float z0 = centre.z - cellHalfLength * cellSizeZ;
    const float itemLength = 2.0f * cellHalfLength / static_cast<float>(cellPrecision);
    for (int i = 0; i < cellSizeX; ++i)
        for (int j = 0; j < cellSizeZ; ++j)
            CreateCellData(i, j, x0, z0, itemLength);

    grid = std::make_unique<Grid>();
    std::string reason;
    if (!grid->Init(gridData, Grid::CellStorage::Automatic, &reason)) {
        grid.reset();
        return Refuse(reason);
    }
    InitNeighborsData();
    // Built again with the masks, as the loader builds it.
    grid = std::make_unique<Grid>();
    grid->Init(gridData);
    grid->SetNeighborsData();
    grid->showEditorLines = true;
    // The world takes ownership of what it registers, so it gets a Grid of its own and the
    // generator keeps the other.
    auto registered = std::make_unique<Grid>();
    registered->Init(gridData);
    registered->SetNeighborsData();
    (world ? *world : World::GetInstance()).SetGrid(std::move(registered));
    return true;
}

void GridCreator::CreateCellData(int i, int j, float x0, float z0, float itemLength) {
    const engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    const uint32_t terrain = engine::Engine::Current().layers().GetMask({LayerManager::terrian});
    const Vector3 corner(x0 + 2.0f * i * cellHalfLength, gridData.positionInWorld.y, z0 + 2.0f * j * cellHalfLength);
    CellData cell;
    for (int k = 0; k < cellPrecision; ++k)
        for (int l = 0; l < cellPrecision; ++l) {
            const engine::Vector3 origin(corner.x + k * itemLength, corner.y + heightTop, corner.z + l * itemLength);
            std::optional<engine::RaycastHit> hit =
                physics->Raycast(origin, engine::Vector3(0, -1, 0), heightTop + heightBottom, terrain);
            // A miss anywhere loses the cell: a hole in the grid.
            if (!hit)
                return;
            const float y = hit->point.y;
            // k steps along x and l along z, so at precision 10 the sample k = 2, l = 3 has index
            // 23. The hit's world height is compared with gridHeight, not with the object's y.
            if (std::abs(y - gridHeight) > kBaseBand)
                cell.hightDic.emplace_back(static_cast<int16_t>(l + k * cellPrecision), y);
        }
    cell.indexXInGrid = static_cast<int16_t>(i);
    cell.indexZInGrid = static_cast<int16_t>(j);
    const Vector3 middle(corner.x + cellHalfLength, corner.y, corner.z + cellHalfLength);
    cell.isBlocked = IsCellBlocked(i, j, middle, cellHalfLength, gridHeight);
    gridData.cellList.push_back(std::move(cell));
}

bool GridCreator::IsCellBlocked(int, int, const Vector3 &pos, float radius, float y) const {
    const engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    if (!physics)
        return false;
    const uint32_t blocks = engine::Engine::Current().layers().GetMask({LayerManager::blocks});
    // The capsule stands on y and ignores pos.y. Its radius is 0.8 of the half length, 0.4 for
    // 0.5, which leaves a margin at the cell's edge where a collider does not block.
    return physics->CheckCapsule({pos.x, heightTop + y, pos.z}, {pos.x, y, pos.z}, 0.8f * radius, blocks);
}

void GridCreator::InitNeighborsData() {
    if (!grid)
        return;
    for (CellData &record : gridData.cellList) {
        // A record without a cell in the grid, or a blocked one, gains no open sides.
        const Cell *cell = grid->GetCell(record.indexXInGrid, record.indexZInGrid);
        if (!cell || record.isBlocked)
            continue;
        for (int bit = 0; bit < 8; ++bit) {
            const Cell *neighbour =
                grid->CellNeighbor(record.indexXInGrid, record.indexZInGrid, Cell::IndexToSideType(bit));
            if (neighbour && !neighbour->IsBlocked() && IsCanMoveToNeighbor(*cell, *neighbour))
                record.neighbors |= static_cast<uint8_t>(1u << bit);
        }
    }
}

bool GridCreator::IsCanMoveToNeighbor(const Cell &cell, const Cell &neighbor) const {
    const int precision = grid ? grid->cellPrecision : 0;
    if (precision <= 0)
        return false;
    float highest = std::numeric_limits<float>::lowest();
    float lowest = std::numeric_limits<float>::max();
    bool sampled = false;
    Vector3 from = cell.positionInWorld;
    Vector3 to = neighbor.positionInWorld;
    from.y = 0.0f;
    to.y = 0.0f;
    for (int s = 0; s <= precision; ++s) {
        const float h = grid->GetHeight(Vector3::Lerp(from, to, static_cast<float>(s) / static_cast<float>(precision)));
        if (h == kNoGround)
            continue;
        highest = std::max(highest, h);
        lowest = std::min(lowest, h);
        sampled = true;
    }
    // Without a sample the two limits keep their start values and their difference would pass the
    // test, so sampled must be checked first.
    return sampled && climbHeight >= highest - lowest;
}

void GridCreator::Clear() {
    if (grid) {
        grid->Clear();
        grid->showEditorLines = false;
    }
    grid.reset();
    (world ? *world : World::GetInstance()).Clear();
}

} // namespace Lattice::PathFinding
