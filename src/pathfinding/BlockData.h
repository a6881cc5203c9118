#pragma once

#include <cstdint>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// The description of a block: its centre and half extents along x and z.
struct BlockData {
    int32_t id = 0;
    Vector3 position;
    float halfWidth = 0.0f;
    float halfLength = 0.0f;
};

} // namespace Lattice::PathFinding
