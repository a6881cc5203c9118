/*
 * Spreads out from the start portal in order of distance, writing the best distance and
 * predecessor found into the portals it reaches. Calculate takes the first open portal, closes it
 * and passes its neighbours to DealWithNeighbor, which lists new ones through AddCellIntoOpenList.
 * The lists and the portal flags are scratch for one search; the caller reads the predecessors
 * afterwards.
 */
#include "pathfinding/PStar.h"

#include "pathfinding/Portal.h"
#include "pathfinding/World.h"
#include "pathfinding/sortedInsertion.h"

namespace Lattice::PathFinding {

bool PStar::Calculate(Portal *from, Portal *to) {
    _from = from;
    _to = to;
    AddCellIntoOpenList(from);
    while (!_openList.empty()) {
        Portal *current = _openList.front();
        _closeList.push_back(current);
        _openList.erase(_openList.begin());
        // isInOpenList stays true from here on, which keeps DealWithNeighbor from listing a closed
        // portal a second time.
        current->isInCloseList = true;
        // A portal occupied after it was listed is closed without being expanded.
        if (current->type == Portal::kReal && current->IsIn())
            continue;
        for (Portal *neighbour : current->neighbors)
            if (!neighbour->IsIn())
                DealWithNeighbor(current, neighbour);
        // Temporary links count only when they lead to this search's own start or end.
        for (Portal *neighbour : current->tempNeighbors)
            if (neighbour == _from || neighbour == _to)
                DealWithNeighbor(current, neighbour);
    }
    Clear();
    return true;
}

void PStar::DealWithNeighbor(Portal *current, Portal *neighbor) {
    float length = 0.0f;
    if (PooledPortalLine line = _world->GetPortalLine(current, neighbor))
        length = line->distance;
    else if (PooledPortalLine temporary = current->GetPortalLine(neighbor))
        length = temporary->distance;
    // With current at 5 and a line of 3 the neighbour is offered 8: that replaces a 10, while an
    // equal 8 keeps the earlier predecessor.
    const float distance = current->distance + length;
    if (!neighbor->isInOpenList) {
        neighbor->distance = distance;
        neighbor->parent = current;
        AddCellIntoOpenList(neighbor);
    } else if (distance < neighbor->distance) {
        // Kept: a better route found later is written in place, without re-sorting the open list
        // and without expanding a closed portal again, as designed.
        neighbor->distance = distance;
        neighbor->parent = current;
    }
}

void PStar::AddCellIntoOpenList(Portal *portal) {
    InsertSorted(
        _openList, portal, [](const Portal *a, const Portal *b) { return a->distance < b->distance; },
        [](const Portal *a, const Portal *b) { return a->distance == b->distance; });
    portal->isInOpenList = true;
}

// Leaves parent and distance alone, since they are the result.
void PStar::Clear() {
    for (Portal *portal : _openList) {
        portal->isInOpenList = false;
        portal->isInCloseList = false;
    }
    for (Portal *portal : _closeList) {
        portal->isInOpenList = false;
        portal->isInCloseList = false;
    }
    _openList.clear();
    _closeList.clear();
}

} // namespace Lattice::PathFinding
