#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "pathfinding/IPathSearcher.h"
#include "pathfinding/PortalLine.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Block;
class Grid;
struct GridData;
struct PortalMeshData;
struct PointNetData;
class Portal;
class PortalMesh;
class PointNet;

// The registry of everything the path finder knows about the terrain: walk grids, the portals
// that join them with the lines stored between portals, way-point nets and blocks. It loads map
// files from its file root, answers "which grid holds this point" and "how high is the ground
// here", and runs the one search it holds while it stores portal lines and way-point paths.
//
// Filled and emptied on the main thread while the search worker reads it. Two recursive locks
// guard it, always taken in this order: the search lock (held by every search for its whole
// length, and by every change of the world's maps, so no search overlaps a load), then the
// portal-line table's lock (storing a line runs a search that may look lines up). The record
// pools' locks come last, never before either.
class World {
public:
    World();
    ~World();
    World(const World &) = delete;
    World &operator=(const World &) = delete;

    // The game's world, created on first use and never freed.
    static World &GetInstance();
    // An empty world for the next test.
    static void ResetInstanceForTests();

    // The folder that holds "pathdata/"; the readers look below it.
    void SetFileRoot(std::filesystem::path root) { _root = std::move(root); }
    const std::filesystem::path &FileRoot() const { return _root; }
    // The search for portal lines and way-point paths (the grid search by default); null puts the
    // grid search back.
    void SetSearcher(std::unique_ptr<IPathSearcher> searcher);
    IPathSearcher &Searcher() { return *_searcher; }
    // Held by every search and by every change of the world's maps.
    std::recursive_mutex &SearchMutex() const { return _searchMutex; }

    // The path finder's one random source (way-point choices, the demo's random points); main
    // thread only. Starts from a fixed seed; the map loader seeds it from the engine's.
    std::mt19937 &RandomEngine() { return _random; }
    void SeedRandom(uint32_t seed) { _random.seed(seed); }

    // Empties the world, then loads the grids, the portal meshes and the nets in list order. An id
    // whose file is refused is skipped with one line and the others still load. Returns the
    // number of ids refused.
    int Load(const std::vector<int> &gridIDList, const std::vector<int> &portalMeshList,
             const std::vector<int> &pointNetList);
    // Each false when the id was refused (logged) or already registered.
    bool InitGrid(int id);
    bool InitPortalMesh(int id);
    bool InitPointNet(int id);
    // The same from records already read; a refusal's line names the source.
    bool AddGrid(const GridData &data, const std::filesystem::path &source);
    bool AddPortalMesh(const PortalMeshData &data, const std::filesystem::path &source);
    bool AddPointNet(const PointNetData &data, const std::filesystem::path &source);

    // Registration; false (and the object dropped) when the id is registered already.
    bool SetGrid(std::unique_ptr<Grid> grid);
    bool SetPortal(std::unique_ptr<Portal> portal);
    bool SetPointNet(std::unique_ptr<PointNet> net);
    bool AddBlock(std::shared_ptr<Block> block);
    void RemoveBlock(int id);

    // The first loaded grid whose box holds the point (strictly), or none.
    Grid *GetGrid(const Vector3 &position) const;
    Grid *GetGrid(int id) const;
    Portal *GetPortal(int id) const;
    PointNet *GetPointNet(int id) const;
    Block *GetBlock(int id) const;
    // -1000 for a point in no grid, on no cell or on a blocked cell; else the ground height.
    float GetHeight(const Vector3 &position) const;

    // Stores a line between two portals unless one exists in either order.
    void AddPortalLine(Portal *portal1, Portal *portal2);
    // A fresh copy of the stored line running from portal1 to portal2, without its first point
    // when it has more than one; none when the two are not linked.
    PooledPortalLine GetPortalLine(const Portal *portal1, const Portal *portal2) const;
    // Removes the stored line in both orders.
    void RemovePortalLine(const Portal *portal1, const Portal *portal2);
    std::size_t PortalLineCount() const;
    // The stored line of the pair in the order it was stored, or none (for drawing and tests).
    const PortalLine *StoredPortalLine(const Portal *portal1, const Portal *portal2) const;
    // Every stored line in insertion order; the caller holds no lock, so only the main thread
    // may walk them.
    std::vector<const PortalLine *> StoredPortalLines() const;

    // Straight-line visibility over the grids: false when a sample every 0.1 along the segment
    // falls on a blocked cell, or when either point is not finite.
    bool CanSee(const Vector3 &pos1, const Vector3 &pos2) const;

    // Empties every table and list; the grids, portals and nets go with them.
    void Clear();

    const std::vector<Grid *> &Grids() const { return _gridList; }
    const std::vector<Portal *> &Portals() const { return _portalList; }
    const std::vector<PointNet *> &PointNets() const { return _pointNetList; }
    const std::vector<Block *> &Blocks() const { return _blockList; }

private:
    static uint64_t PairKey(const Portal *first, const Portal *second);

    std::filesystem::path _root;
    std::unique_ptr<IPathSearcher> _searcher;
    // Kept out: the table of scene names, which nothing reads.
    std::unordered_map<int, std::unique_ptr<Grid>> _gridDic;
    std::unordered_map<int32_t, std::unique_ptr<Portal>> _portalDic;
    std::unordered_map<uint64_t, PooledPortalLine> _portalLineDic;
    std::unordered_map<int32_t, std::unique_ptr<PointNet>> _pointNetDic;
    std::unordered_map<int32_t, std::shared_ptr<Block>> _blockDic;
    std::vector<std::unique_ptr<PortalMesh>> _portalMeshes;
    std::vector<Grid *> _gridList;
    std::vector<Portal *> _portalList;
    std::vector<const PortalLine *> _portalLineList;
    std::vector<PointNet *> _pointNetList;
    std::vector<Block *> _blockList;
    mutable std::recursive_mutex _portalLineMutex;
    mutable std::recursive_mutex _searchMutex;
    std::mt19937 _random{std::mt19937::default_seed};
};

} // namespace Lattice::PathFinding
