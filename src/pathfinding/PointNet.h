#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "pathfinding/PointNetData.h"
#include "pathfinding/PointNetPath.h"
#include "pathfinding/WayPoint.h"

namespace Lattice::PathFinding {

class World;

// An authored graph of patrol points with directed links. The walk along every link is searched
// once at load and stored by the exact pair of point ids, each direction on its own, so that a
// patrolling mover only looks paths up. Read-only after the load.
class PointNet {
public:
    // Builds the points, their links and the stored paths. False (nothing kept) when a point id
    // appears twice.
    bool Init(const PointNetData &data, World &world, std::string *reason = nullptr);
    WayPoint *GetWayPoint(int id) const;
    // The point nearest the position (squared 3-D distance), the first of equals; none when the
    // net has no points.
    WayPoint *GetNearestNeighborPoint(const Vector3 &position) const;
    // The point of a random neighbour id of the given point; none when it has no neighbour ids or
    // the net lacks the id drawn.
    WayPoint *GetRandomNeighborPoint(WayPoint *point) const;
    // Files the path of (point1, point2) unless that pair is filed.
    void AddPath(const WayPoint *point1, const WayPoint *point2, std::unique_ptr<PointNetPath> path);
    // The stored points of (point1, point2), or none.
    const std::vector<Vector3> *GetPath(const WayPoint *point1, const WayPoint *point2) const;
    void Clear();

    std::size_t PointCount() const { return _wayPointList.size(); }
    WayPoint &PointAt(std::size_t i) const { return *_wayPointList[i]; }
    // Stored paths in the order they were filed.
    const std::vector<const PointNetPath *> &Paths() const { return _pathList; }

    int32_t id = 0;

private:
    static uint64_t PairKey(int first, int second);

    std::unordered_map<int32_t, WayPoint *> _wayPointDic;
    std::unordered_map<uint64_t, std::unique_ptr<PointNetPath>> _pathDic;
    std::vector<std::unique_ptr<WayPoint>> _wayPointList;
    std::vector<const PointNetPath *> _pathList;
};

} // namespace Lattice::PathFinding
