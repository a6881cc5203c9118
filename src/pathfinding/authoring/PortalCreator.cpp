/*
 * Keeps a list of marker objects and writes their positions out as numbered portals. One counter
 * serves both the names of new markers and the numbering in CreatePortals, which restarts it and
 * leaves it at the number of portals written.
 */
#include "pathfinding/authoring/PortalCreator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/authoring/PortalDrawArea.h"
#include "pathfinding/engineVectors.h"

namespace Lattice::PathFinding {

void PortalCreator::CreateAPortal() {
    engine::GameObject *marker = scene().CreateObject("portal" + std::to_string(_currentId++), transform());
    marker->AddComponent<PortalDrawArea>();
    portalList.emplace_back(marker);
}

bool PortalCreator::CreatePortals(const std::filesystem::path &root) {
    _currentId = 0;
    PortalMeshData mesh;
    mesh.id = id;
    for (const engine::Handle<engine::GameObject> &handle : portalList) {
        const engine::GameObject *marker = handle.Get();
        if (!marker || marker->isDestroying())
            continue;
        // For id 3 and three markers with the middle one destroyed, the portals are 30 and 31.
        mesh.portalDataList.push_back({_currentId + id * 10, FromEngine(marker->transform()->position())});
        ++_currentId;
    }
    return MapFileStorage::SavePortalLineData(root, mesh);
}

void PortalCreator::Clear() {
    portalList.clear();
    _currentId = 0;
    // Walks a copy, so the loop does not depend on what Destroy does to the child list.
    for (engine::Transform *child : std::vector<engine::Transform *>(transform()->children()))
        scene().Destroy(child->gameObject());
}

} // namespace Lattice::PathFinding
