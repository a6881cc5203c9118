/*
 * Owns what is loaded for a map and answers lookups on it. Grids, portals, point nets, blocks and
 * lines each sit in an owning dictionary with a list of raw pointers beside it, and the two must
 * change together. Load empties the world, then takes each id through an Init method that reads
 * the file, an Add method that checks and builds, and registration. _searchMutex is taken again by
 * these nested calls, so it has to be recursive. _portalLineMutex guards the lines, and where both
 * are needed the search lock comes first.
 */
#include "pathfinding/World.h"

#include <algorithm>
#include <cmath>

#include "pathfinding/Block.h"
#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/PathSearcher.h"
#include "pathfinding/PointNet.h"
#include "pathfinding/Portal.h"
#include "pathfinding/PortalMesh.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

namespace {

// Height given for a point that lies in no grid.
constexpr float kNoGround = -1000.0f;
constexpr float kSightStep = 0.1f;
// Far more than any map spans at 0.1 apart; bounds the loop on garbage input.
constexpr long kMaxSightSamples = 100000;

// The object filed under the id, or none.
template <class Map> auto Find(const Map &map, int id) -> decltype(map.begin()->second.get()) {
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second.get();
}

// Returns a reference to the pointer so that ResetInstanceForTests can exchange the object.
World *&Instance() {
    static World *instance = new World();
    return instance;
}

} // namespace

World::World() : _searcher(std::make_unique<PathSearcher>(*this)) {}

World::~World() {
    Clear();
}

World &World::GetInstance() {
    return *Instance();
}

void World::ResetInstanceForTests() {
    // The new world is in place before the old one is deleted, so a GetInstance call during the
    // old destructor finds a live world. References handed out earlier become invalid.
    World *old = Instance();
    Instance() = new World();
    delete old;
}

void World::SetSearcher(std::unique_ptr<IPathSearcher> searcher) {
    // Null brings back the default search, so this never leaves _searcher empty.
    _searcher = searcher ? std::move(searcher) : std::make_unique<PathSearcher>(*this);
}

// Order matters: (1, 2) gives 0x0000000100000002 and (2, 1) gives 0x0000000200000001, hence the
// double lookups below. The casts to uint32_t keep a negative id from spreading its sign bits over
// the other half.
uint64_t World::PairKey(const Portal *first, const Portal *second) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(first->id)) << 32) | static_cast<uint32_t>(second->id);
}

int World::Load(const std::vector<int> &gridIDList, const std::vector<int> &portalMeshList,
                const std::vector<int> &pointNetList) {
    std::lock_guard search(_searchMutex);
    Clear();
    int refused = 0;
    // Grids first: portals and way-point paths are placed on and searched in them.
    for (int id : gridIDList)
        refused += InitGrid(id) ? 0 : 1;
    for (int id : portalMeshList)
        refused += InitPortalMesh(id) ? 0 : 1;
    for (int id : pointNetList)
        refused += InitPointNet(id) ? 0 : 1;
    return refused;
}

bool World::InitGrid(int id) {
    std::lock_guard search(_searchMutex);
    std::optional<GridData> data = MapFileStorage::ReadGridData(_root, id);
    return data && AddGrid(*data, MapFileStorage::GridFile(_root, id));
}

bool World::AddGrid(const GridData &data, const std::filesystem::path &source) {
    std::lock_guard search(_searchMutex);
    auto grid = std::make_unique<Grid>();
    std::string reason;
    if (!grid->Init(data, Grid::CellStorage::Automatic, &reason)) {
        pathlog::Error(MapFileStorage::RefusalLine(source, reason));
        return false;
    }
    // Done while the grid is still private to this call; once SetGrid registers it, lookups can
    // return it. SetGrid still refuses an id already in use.
    grid->SetNeighborsData();
    return SetGrid(std::move(grid));
}

bool World::InitPortalMesh(int id) {
    std::lock_guard search(_searchMutex);
    std::optional<PortalMeshData> data = MapFileStorage::ReadPortalLineData(_root, id);
    return data && AddPortalMesh(*data, MapFileStorage::PortalFile(_root, id));
}

bool World::AddPortalMesh(const PortalMeshData &meshData, const std::filesystem::path &source) {
    std::lock_guard search(_searchMutex);
    const PortalMeshData *data = &meshData;
    // The whole mesh is checked before any portal is linked, so a refused mesh leaves no trace.
    auto refuse = [&](const std::string &reason) {
        pathlog::Error(MapFileStorage::RefusalLine(source, reason));
        return false;
    };
    for (const PortalData &record : data->portalDataList) {
        const std::string name = "portal " + std::to_string(record.id);
        Grid *grid = GetGrid(record.position);
        if (!grid)
            return refuse(name + " stands in no grid");
        if (!grid->GetCell(record.position))
            return refuse(name + " stands on no cell of grid " + std::to_string(grid->id));
        if (GetPortal(record.id))
            return refuse(name + " is registered already");
    }
    auto mesh = std::make_unique<PortalMesh>(data->id);
    for (const PortalData &record : data->portalDataList) {
        Grid *grid = GetGrid(record.position);
        auto portal = std::make_unique<Portal>(*this);
        // The mesh pointer stays good after _portalMeshes takes the mesh, because moving a
        // unique_ptr does not move the object.
        portal->Init(record, mesh.get());
        grid->InitPortalNeighbors(portal.get());
        // The cell keeps a raw pointer. SetPortal empties the local portal, so it comes after the
        // last use of it.
        grid->GetCell(record.position)->portal = portal.get();
        mesh->Add(portal.get());
        SetPortal(std::move(portal));
    }
    mesh->Init();
    _portalMeshes.push_back(std::move(mesh));
    return true;
}

bool World::InitPointNet(int id) {
    std::lock_guard search(_searchMutex);
    std::optional<PointNetData> data = MapFileStorage::ReadPointNetData(_root, id);
    return data && AddPointNet(*data, MapFileStorage::PointNetFile(_root, id));
}

bool World::AddPointNet(const PointNetData &data, const std::filesystem::path &source) {
    std::lock_guard search(_searchMutex);
    auto net = std::make_unique<PointNet>();
    std::string reason;
    if (!net->Init(data, *this, &reason)) {
        pathlog::Error(MapFileStorage::RefusalLine(source, reason));
        return false;
    }
    return SetPointNet(std::move(net));
}

bool World::SetGrid(std::unique_ptr<Grid> grid) {
    std::lock_guard search(_searchMutex);
    if (!grid || _gridDic.contains(grid->id))
        return false;
    // The raw pointer is taken first, since the next line moves the ownership out of grid.
    _gridList.push_back(grid.get());
    _gridDic.emplace(grid->id, std::move(grid));
    return true;
}

bool World::SetPortal(std::unique_ptr<Portal> portal) {
    std::lock_guard search(_searchMutex);
    if (!portal || _portalDic.contains(portal->id))
        return false;
    _portalList.push_back(portal.get());
    _portalDic.emplace(portal->id, std::move(portal));
    return true;
}

bool World::SetPointNet(std::unique_ptr<PointNet> net) {
    std::lock_guard search(_searchMutex);
    if (!net || _pointNetDic.contains(net->id))
        return false;
    _pointNetList.push_back(net.get());
    _pointNetDic.emplace(net->id, std::move(net));
    return true;
}

// Ownership of a block is shared, so RemoveBlock and Clear drop this world's share and the object
// may live on.
bool World::AddBlock(std::shared_ptr<Block> block) {
    if (!block || _blockDic.contains(block->id))
        return false;
    _blockList.push_back(block.get());
    _blockDic.emplace(block->id, std::move(block));
    return true;
}

void World::RemoveBlock(int id) {
    auto it = _blockDic.find(id);
    if (it == _blockDic.end())
        return;
    // The list entry goes first, while the dictionary still provides the pointer to look for.
    std::erase(_blockList, it->second.get());
    _blockDic.erase(it);
}

Grid *World::GetGrid(const Vector3 &position) const {
    // Kept: where grids overlap, the first loaded one wins.
    for (Grid *grid : _gridList)
        if (grid->IsPositionIn(position))
            return grid;
    return nullptr;
}

Grid *World::GetGrid(int id) const {
    return Find(_gridDic, id);
}

Portal *World::GetPortal(int id) const {
    return Find(_portalDic, id);
}

PointNet *World::GetPointNet(int id) const {
    return Find(_pointNetDic, id);
}

Block *World::GetBlock(int id) const {
    return Find(_blockDic, id);
}

float World::GetHeight(const Vector3 &position) const {
    const Grid *grid = GetGrid(position);
    return grid ? grid->GetHeight(position) : kNoGround;
}

void World::AddPortalLine(Portal *portal1, Portal *portal2) {
    if (!portal1 || !portal2)
        return;
    // The search lock first: storing a same-grid line searches.
    std::lock_guard search(_searchMutex);
    std::lock_guard lock(_portalLineMutex);
    // One stored line serves both directions, so a pair already present in either order is left as
    // it is.
    if (_portalLineDic.contains(PairKey(portal1, portal2)) || _portalLineDic.contains(PairKey(portal2, portal1)))
        return;
    PooledPortalLine line = PortalLine::Create();
    line->portal1 = portal1;
    line->portal2 = portal2;
    // Only the second portal's type is looked at, so a temporary portal has to be passed second to
    // get Temporary().
    if (portal2->type == Portal::kTemporary)
        line->Temporary();
    else
        line->PathStorage(*this);
    _portalLineList.push_back(line.get());
    _portalLineDic.emplace(PairKey(portal1, portal2), std::move(line));
}

// Callers get a copy they may change or keep after the stored line is gone. With a stored path a,
// m, b the call in stored order gives m, b, and the call in reverse order gives m, a; a path of
// one point keeps it.
PooledPortalLine World::GetPortalLine(const Portal *portal1, const Portal *portal2) const {
    if (!portal1 || !portal2)
        return nullptr;
    std::lock_guard lock(_portalLineMutex);
    PooledPortalLine copy;
    if (auto it = _portalLineDic.find(PairKey(portal1, portal2)); it != _portalLineDic.end()) {
        copy = PortalLine::Create();
        copy->portal1 = it->second->portal1;
        copy->portal2 = it->second->portal2;
        copy->path = it->second->path;
        copy->distance = it->second->distance;
    } else if (auto back = _portalLineDic.find(PairKey(portal2, portal1)); back != _portalLineDic.end()) {
        copy = PortalLine::Create();
        // Kept: the reversed copy keeps the stored order's labels (portal1 is the argument portal2).
        copy->portal1 = back->second->portal1;
        copy->portal2 = back->second->portal2;
        copy->path.assign(back->second->path.rbegin(), back->second->path.rend());
        copy->distance = back->second->distance;
    } else {
        return nullptr;
    }
    // Chained copies along a route then repeat no point.
    if (copy->path.size() > 1)
        copy->path.erase(copy->path.begin());
    return copy;
}

void World::RemovePortalLine(const Portal *portal1, const Portal *portal2) {
    if (!portal1 || !portal2)
        return;
    std::lock_guard lock(_portalLineMutex);
    // Both orders are tried, because the caller need not know in which one the line was stored.
    for (uint64_t key : {PairKey(portal1, portal2), PairKey(portal2, portal1)}) {
        auto it = _portalLineDic.find(key);
        if (it == _portalLineDic.end())
            continue;
        std::erase(_portalLineList, it->second.get());
        _portalLineDic.erase(it);
    }
}

std::size_t World::PortalLineCount() const {
    std::lock_guard lock(_portalLineMutex);
    return _portalLineDic.size();
}

// Matches the given order only, and both portals must be non-null because PairKey reads their ids.
// The pointer is valid until the line is removed or the world cleared.
const PortalLine *World::StoredPortalLine(const Portal *portal1, const Portal *portal2) const {
    std::lock_guard lock(_portalLineMutex);
    auto it = _portalLineDic.find(PairKey(portal1, portal2));
    return it == _portalLineDic.end() ? nullptr : it->second.get();
}

std::vector<const PortalLine *> World::StoredPortalLines() const {
    std::lock_guard lock(_portalLineMutex);
    // A copy of the list, so it can be walked after the lock is released, but its pointers last
    // only as long as the lines.
    return _portalLineList;
}

bool World::CanSee(const Vector3 &pos1, const Vector3 &pos2) const {
    if (!pos1.IsFinite() || !pos2.IsFinite())
        return false;
    const float distance = Vector3::Distance(pos1, pos2);
    if (!std::isfinite(distance))
        return false;
    const long samples = std::min(static_cast<long>(distance / kSightStep), kMaxSightSamples);
    // Points closer than one sample step see each other without any cell being looked at.
    if (samples <= 0)
        return true;
    // A distance of 0.55 gives 5 samples, at 0, 0.2, 0.4, 0.6 and 0.8 of the way, so pos2 itself
    // is not sampled. A sample without grid or cell does not block the view.
    for (long i = 0; i < samples; ++i) {
        Vector3 sample = Vector3::Lerp(pos1, pos2, static_cast<float>(i) / static_cast<float>(samples));
        const Grid *grid = GetGrid(sample);
        const Cell *cell = grid ? grid->GetCell(sample) : nullptr;
        if (cell && cell->IsBlocked())
            return false;
    }
    return true;
}

void World::Clear() {
    std::lock_guard search(_searchMutex);
    {
        std::lock_guard lock(_portalLineMutex);
        _portalLineDic.clear();
        _portalLineList.clear();
    }
    // A block that lives on must not reach into the cells of grids that are about to go.
    for (Block *block : _blockList)
        block->ForgetCells();
    _blockDic.clear();
    _blockList.clear();
    // Grids go last, since portals and point nets were set up against them.
    _portalList.clear();
    _portalDic.clear();
    _portalMeshes.clear();
    _pointNetList.clear();
    _pointNetDic.clear();
    _gridList.clear();
    _gridDic.clear();
}

} // namespace Lattice::PathFinding
