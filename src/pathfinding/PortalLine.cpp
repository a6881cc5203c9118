#include "pathfinding/PortalLine.h"

#include "pathfinding/IPathSearcher.h"
#include "pathfinding/Portal.h"
#include "pathfinding/PortalLinePool.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

PooledPortalLine PortalLine::Create() {
    return PortalLinePool::GetInstance().Pop();
}

void PortalLine::Temporary() {
    // Kept: a temporary portal's link costs its straight-line length, not the walk, as designed.
    path.clear();
    path.push_back(portal1->position);
    path.push_back(portal2->position);
    distance = Vector3::Distance(portal1->position, portal2->position);
}

void PortalLine::PathStorage(World &world) {
    const Grid *grid = world.GetGrid(portal1->position);
    if (!grid || grid != world.GetGrid(portal2->position)) {
        Temporary();
        return;
    }
    path.clear();
    distance = 0.0f;
    std::optional<std::vector<Vector3>> walk = world.Searcher().Search(portal1->position, portal2->position, true);
    if (!walk)
        return;
    // The search leaves out its start; the line keeps it so that both directions can drop it.
    path.reserve(walk->size() + 1);
    path.push_back(portal1->position);
    for (const Vector3 &point : *walk) {
        distance += Vector3::Distance(path.back(), point);
        path.push_back(point);
    }
}

} // namespace Lattice::PathFinding
