#pragma once

#include <memory>
#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class Portal;
class PortalLine;
class World;

// Hands a line back to its pool when its owner lets go of it.
struct PortalLineReturn {
    void operator()(PortalLine *line) const;
};
using PooledPortalLine = std::unique_ptr<PortalLine, PortalLineReturn>;

// The walk between two linked portals: a searched path when both stand in one grid, a straight
// segment otherwise. Every stored line starts at portal1's position, so a copy that drops its
// first point (forward or reversed) repeats no point and loses no turning point.
class PortalLine {
public:
    // A line from the pool with an empty path.
    static PooledPortalLine Create();

    // path = portal1's position, then portal2's; distance = the straight distance between them.
    void Temporary();
    // The stored line of a link between two real portals: the searched walk in one grid, else a
    // straight segment. A failed search stores an empty path of length 0.
    void PathStorage(World &world);
    void Init() { path.clear(); }

    Portal *portal1 = nullptr;
    Portal *portal2 = nullptr;
    float distance = 0.0f;
    std::vector<Vector3> path;
};

} // namespace Lattice::PathFinding
