#pragma once

#include <cstdint>
#include <vector>

namespace Lattice::PathFinding {

class Portal;

// The portals of one portal file, all linked to each other. The world keeps it so the portals'
// back references stay valid; nothing reads it after the load.
class PortalMesh {
public:
    explicit PortalMesh(int32_t meshId) : id(meshId) {}

    // Links every portal of the mesh with every other one.
    void Init();
    void Add(Portal *portal) { portalList.push_back(portal); }
    Portal *GetPortal(int32_t portalId) const;
    int32_t GetID() const { return id; }

    int32_t id = 0;
    // In file order.
    std::vector<Portal *> portalList;
};

} // namespace Lattice::PathFinding
