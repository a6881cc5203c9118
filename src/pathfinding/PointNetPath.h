#pragma once

#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class WayPoint;
class World;

// The walk along one way-point link, searched once when the net loads.
class PointNetPath {
public:
    // Searches the walk from point1 toward point2 with the world's search; a failed search leaves
    // the path empty.
    void RequestPath(World &world, WayPoint *from, WayPoint *to);

    WayPoint *point1 = nullptr;
    WayPoint *point2 = nullptr;
    // Without point1's position; ends at the centre of point2's cell.
    std::vector<Vector3> path;
};

} // namespace Lattice::PathFinding
