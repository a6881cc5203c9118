/*
 * Answers patrol questions about a way-point net by looking the net up in the world by its id and
 * passing the question on to it; an unknown id yields a null pointer.
 */
#include "pathfinding/NavigationLine.h"

#include "pathfinding/PointNet.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

NavigationLine &NavigationLine::GetInstance() {
    // Built without a world, so its lookups fall back to the game's.
    static NavigationLine instance;
    return instance;
}

World &NavigationLine::world() const {
    return _world ? *_world : World::GetInstance();
}

WayPoint *NavigationLine::RequestPosition(int pointNetID, WayPoint *currentPoint, const Vector3 &position) const {
    PointNet *net = world().GetPointNet(pointNetID);
    if (!net)
        return nullptr;
    // With a current point the position is ignored; a patrol that has none yet begins at the
    // nearest point.
    return currentPoint ? net->GetRandomNeighborPoint(currentPoint) : net->GetNearestNeighborPoint(position);
}

const std::vector<Vector3> *NavigationLine::RequestPath(int pointNetID, const WayPoint *point1,
                                                        const WayPoint *point2) const {
    PointNet *net = world().GetPointNet(pointNetID);
    return net ? net->GetPath(point1, point2) : nullptr;
}

WayPoint *NavigationLine::RequestWayPoint(int pointNetID, int wayPointID) const {
    PointNet *net = world().GetPointNet(pointNetID);
    return net ? net->GetWayPoint(wayPointID) : nullptr;
}

} // namespace Lattice::PathFinding
