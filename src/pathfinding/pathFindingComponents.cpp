#include "pathfinding/pathFindingComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "pathfinding/MainPathFinding.h"

using Lattice::PathFinding::MainPathFinding;

void RegisterPathFindingComponents(engine::ComponentRegistry &registry) {
    registry.Register<MainPathFinding>("MainPathFinding")
        .Field("gridIDList", &MainPathFinding::gridIDList)
        .Field("portalMeshList", &MainPathFinding::portalMeshList)
        .Field("pointNetList", &MainPathFinding::pointNetList);
}
