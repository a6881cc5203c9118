#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

// One portal of a portal file: its id (mesh id times 10 plus its index) and where it stands.
struct PortalData {
    int32_t id = 0;
    Vector3 position;

    friend bool operator==(const PortalData &, const PortalData &) = default;
};

} // namespace Lattice::PathFinding
