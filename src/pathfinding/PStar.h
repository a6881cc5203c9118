#pragma once

#include <vector>

namespace Lattice::PathFinding {

class Portal;
class World;

// The shortest-route search over the portal graph: real portals linked by the lines stored in the
// world, and the two temporary portals of the request linked by straight lines. It settles every
// portal reachable from the start; a route exists when the end portal has a predecessor. Occupied
// real portals are never passed through.
class PStar {
public:
    explicit PStar(World &world) : _world(&world) {}

    // Always true; the predecessors and distances of the portals tell the routes.
    bool Calculate(Portal *from, Portal *to);
    // Relaxes the link from current to neighbour.
    void DealWithNeighbor(Portal *current, Portal *neighbor);
    // Sorted insertion, ascending by distance (the first is taken next).
    void AddCellIntoOpenList(Portal *portal);
    // Resets the flags of every open and closed portal and empties both lists.
    void Clear();

private:
    World *_world;
    Portal *_from = nullptr;
    Portal *_to = nullptr;
    std::vector<Portal *> _openList;
    std::vector<Portal *> _closeList;
};

} // namespace Lattice::PathFinding
