#pragma once

#include <cstdint>
#include <vector>

#include "pathfinding/PortalData.h"

namespace Lattice::PathFinding {

// The record of a portal file: portals that are all linked to each other.
struct PortalMeshData {
    int32_t id = 0;
    std::vector<PortalData> portalDataList;

    friend bool operator==(const PortalMeshData &, const PortalMeshData &) = default;
};

} // namespace Lattice::PathFinding
