/*
 * Searches one link's walk through the world's searcher, smoothed. The old path is cleared first,
 * so a missing end point or a failed search cannot leave a stale walk behind.
 */
#include "pathfinding/PointNetPath.h"

#include "pathfinding/IPathSearcher.h"
#include "pathfinding/WayPoint.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

void PointNetPath::RequestPath(World &world, WayPoint *from, WayPoint *to) {
    point1 = from;
    point2 = to;
    path.clear();
    if (!from || !to)
        return;
    if (std::optional<std::vector<Vector3>> walk =
            world.Searcher().Search(from->GetPosition(), to->GetPosition(), true))
        path = std::move(*walk);
}

} // namespace Lattice::PathFinding
