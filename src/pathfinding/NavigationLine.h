#pragma once

#include <vector>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class WayPoint;
class World;

// The one facade patrolling movers use: the next patrol point and the stored path between two
// points of a net. An unknown net id gives none from every operation.
class NavigationLine {
public:
    // Over the game's world (as it stands at each call) or over a given one.
    NavigationLine() = default;
    explicit NavigationLine(World &world) : _world(&world) {}

    static NavigationLine &GetInstance();

    // With a current point a random neighbour of it; without, the point nearest the position.
    WayPoint *RequestPosition(int pointNetID, WayPoint *currentPoint, const Vector3 &position) const;
    const std::vector<Vector3> *RequestPath(int pointNetID, const WayPoint *point1, const WayPoint *point2) const;
    WayPoint *RequestWayPoint(int pointNetID, int wayPointID) const;

private:
    World &world() const;

    World *_world = nullptr;
};

} // namespace Lattice::PathFinding
