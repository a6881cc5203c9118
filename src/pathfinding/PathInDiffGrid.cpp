/*
 * Finds a walk between two grids by linking temporary portals at its ends, searching the portal
 * graph and handing the route to PathCombine. Calculate runs the search; Result turns the
 * predecessors into a route, has the walk joined and informs the listener. The temporary portals
 * are members reused by the next search, so they are unlinked before the listener is called.
 */
#include "pathfinding/PathInDiffGrid.h"

#include <algorithm>

#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/World.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

PathInDiffGrid::PathInDiffGrid(World &world)
    : _pStar(world), _fromPortal(world), _toPortal(world), _pathCombine(world) {}

bool PathInDiffGrid::Calculate(Grid &fromGrid, Grid &toGrid, const PathRequestData &request) {
    _fromPortal.Init(request.fromPosition, fromGrid);
    _toPortal.Init(request.toPosition, toGrid);
    Probe(_probe, "portals");
    // The return value tells nothing; Result looks for a predecessor on the end portal instead.
    _pStar.Calculate(&_fromPortal, &_toPortal);
    return Result(fromGrid, toGrid, request, &_fromPortal, &_toPortal);
}

bool PathInDiffGrid::Result(Grid &fromGrid, Grid &toGrid, const PathRequestData &request, Portal *fromPortal,
                            Portal *toPortal) {
    if (!toPortal->parent) {
        _route.clear();
        Clear();
        pathlog::Error("path is null  :   ");
        if (request.pathListener)
            request.pathListener->OnPathCallback(nullptr);
        return false;
    }
    _pathPortal.clear();
    // The predecessors run back to the start portal; the bound only guards against a cycle.
    for (Portal *portal = toPortal->parent; portal && _pathPortal.size() <= _fromPortal.world().Portals().size() + 2;
         portal = portal->parent) {
        _pathPortal.push_back(portal);
        if (portal == fromPortal)
            break;
    }
    // For start, A, B, end the loop gathers B, A, start; dropping start and reversing gives A, B.
    if (!_pathPortal.empty() && _pathPortal.back() == fromPortal)
        _pathPortal.pop_back();
    std::reverse(_pathPortal.begin(), _pathPortal.end());
    _route = _pathPortal;
    PooledPathData joined = _pathCombine.Request(fromGrid, toGrid, request, fromPortal, toPortal, _pathPortal);
    // Needed even after PathCombine's own clean-up, which an empty route skips.
    Clear();
    // Noted before the move empties joined.
    const bool found = joined != nullptr;
    if (request.pathListener)
        request.pathListener->OnPathCallback(std::move(joined));
    return found;
}

void PathInDiffGrid::Clear() {
    _fromPortal.ClearAllNeighbors();
    _toPortal.ClearAllNeighbors();
    _pathPortal.clear();
}

// Tells no listener and keeps the last route.
void PathInDiffGrid::Reset() {
    _pathCombine.Clear();
    _pStar.Clear();
    Clear();
}

void PathInDiffGrid::SetProbe(const SearchProbe *probe) {
    _probe = probe;
    _pathCombine.SetProbe(probe);
}

} // namespace Lattice::PathFinding
