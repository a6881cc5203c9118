/*
 * Links the portals pairwise; linking is symmetric and ignores repeats, so each later portal's
 * pass adds only the pairs still missing.
 */
#include "pathfinding/PortalMesh.h"

#include "pathfinding/Portal.h"

namespace Lattice::PathFinding {

void PortalMesh::Init() {
    for (Portal *portal : portalList)
        portal->InitNeighbors();
}

Portal *PortalMesh::GetPortal(int32_t portalId) const {
    for (Portal *portal : portalList)
        if (portal->id == portalId)
            return portal;
    return nullptr;
}

} // namespace Lattice::PathFinding
