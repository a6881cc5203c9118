#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// One way-point of a net file: its id, position and the ids it links to, in order.
struct WayPointData {
    int16_t id = 0;
    Vector3 position;
    std::vector<int16_t> neighbors;

    friend bool operator==(const WayPointData &, const WayPointData &) = default;
};

} // namespace Lattice::PathFinding
