#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/WayPointData.h"

namespace Lattice::PathFinding {

// The record of a way-point net file.
struct PointNetData {
    int32_t id = 0;
    std::vector<WayPointData> pointList;

    friend bool operator==(const PointNetData &, const PointNetData &) = default;
};

} // namespace Lattice::PathFinding
