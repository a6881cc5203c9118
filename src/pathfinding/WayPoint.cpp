/*
 * Links a way-point to its neighbours and picks one at random; Init must come first, because
 * InitNeighbors and GetRandomNeighborID read the record it keeps.
 */
#include "pathfinding/WayPoint.h"

#include "pathfinding/PointNet.h"

namespace Lattice::PathFinding {

void WayPoint::Init(const WayPointData &record, std::mt19937 &random) {
    data = record;
    _rand = &random;
}

void WayPoint::InitNeighbors(const PointNet &net) {
    neighbors.clear();
    for (int16_t neighbourId : data.neighbors)
        if (WayPoint *point = net.GetWayPoint(neighbourId))
            neighbors.push_back(point);
}

int WayPoint::GetRandomNeighborID() {
    if (data.neighbors.empty() || !_rand)
        return -1;
    // Both bounds are inclusive, so the empty check above must stay ahead of size() - 1.
    std::uniform_int_distribution<std::size_t> pick(0, data.neighbors.size() - 1);
    return data.neighbors[pick(*_rand)];
}

} // namespace Lattice::PathFinding
