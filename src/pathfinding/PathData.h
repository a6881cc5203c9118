#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class PathData;

// Hands a result back to its pool when its owner lets go of it.
struct PathDataReturn {
    void operator()(PathData *data) const;
};
using PooledPathData = std::unique_ptr<PathData, PathDataReturn>;

// The result of one path search: the points to walk to in order, without the start, ending at the
// centre of the cell the walk leads to. When the target cannot be reached the walk leads to the
// reachable cell nearest it, and isReached says so.
class PathData {
public:
    // A record from the pool with an empty path.
    static PooledPathData Create();
    void Init() {
        path.clear();
        isReached = false;
    }

    std::vector<Vector3> path;
    // The walk ends in the target's cell (a cross-grid walk: both legs reached their ends).
    bool isReached = false;
    // Kept: never set or read, as designed.
    int32_t error = 0;
};

} // namespace Lattice::PathFinding
