#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <vector>

#include "pathfinding/PortalData.h"
#include "pathfinding/PortalLine.h"
#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class PortalMesh;
class World;

// A node of the graph that joins grids. Real portals (type 0) come from portal files and are
// linked to every real portal of their grid and of their mesh, each link with a line stored in
// the world. Temporary portals (type 1) stand on a cross-grid search's start and end for the
// length of that search; a real portal keeps its straight lines to them in its own table.
class Portal {
public:
    static constexpr int32_t kReal = 0;
    static constexpr int32_t kTemporary = 1;

    explicit Portal(World &world) : _world(&world) {}
    virtual ~Portal() = default;
    Portal(const Portal &) = delete;
    Portal &operator=(const Portal &) = delete;

    void Init(const PortalData &data, PortalMesh *mesh);
    // Links this portal with every other portal of its mesh.
    void InitNeighbors();
    // Symmetric link; linking twice changes nothing.
    void AddNeighbor(Portal *other);
    // Symmetric unlink, removing the lines of the link.
    void RemoveNeighbor(Portal *other);
    // Unlinks every real neighbour, last first; temporary neighbours stay.
    virtual void ClearAllNeighbors();
    // A copy of the straight line filed for a temporary neighbour, without its two end points;
    // none when no line is filed for it.
    PooledPortalLine GetPortalLine(const Portal *other) const;
    void SetIsIn(bool in) { isIn.store(in, std::memory_order_relaxed); }
    bool IsIn() const { return isIn.load(std::memory_order_relaxed); }
    int32_t GetID() const { return id; }
    const std::vector<Portal *> &GetNeighbors() const { return neighbors; }
    World &world() const { return *_world; }

    int16_t gridID = 0;
    int32_t id = 0;
    float drawSize = 1.0f;
    std::vector<Portal *> neighbors;
    std::vector<Portal *> tempNeighbors;
    // Cross-grid search scratch.
    Portal *parent = nullptr;
    float distance = 0.0f;
    bool isInOpenList = false;
    bool isInCloseList = false;
    Vector3 position;
    // Straight lines to temporary neighbours, by the neighbour's id.
    std::map<int32_t, PooledPortalLine> tempNeighborsDistanceDic;
    // Occupied: written by the main thread through the cell, read by the search worker.
    std::atomic<bool> isIn{false};
    int32_t type = kReal;

private:
    World *_world;
    PortalMesh *_portalMesh = nullptr;
};

} // namespace Lattice::PathFinding
