#pragma once

#include <vector>

#include "pathfinding/PStar.h"
#include "pathfinding/PathCombine.h"
#include "pathfinding/SearchProbe.h"
#include "pathfinding/TempPortal.h"

namespace Lattice::PathFinding {

class Grid;
class PathRequestData;
class Portal;
class World;

// The search between two grids: a temporary portal on the start and one on the end, the shortest
// route over the portal graph, and the walk joined along it. Every ending (a walk, no route, a
// failed leg, an error) leaves the portals as they were: no temporary neighbour or line remains,
// the temporary ids are free again and the requester's listener is told once, after the clean-up.
class PathInDiffGrid {
public:
    explicit PathInDiffGrid(World &world);

    bool Calculate(Grid &fromGrid, Grid &toGrid, const PathRequestData &request);
    // Route extraction and joining; "path is null  :   " and none when there is no route.
    bool Result(Grid &fromGrid, Grid &toGrid, const PathRequestData &request, Portal *fromPortal, Portal *toPortal);
    // Unlinks both temporary portals and empties the route.
    void Clear();
    // Clear, and every record and scratch flag of an interrupted search.
    void Reset();

    void SetProbe(const SearchProbe *probe);
    void SetTurningCellTrace(std::vector<const Cell *> *trace) { _pathCombine.SetTurningCellTrace(trace); }
    // The real portals of the last route found, start side first.
    const std::vector<Portal *> &Route() const { return _route; }

private:
    PStar _pStar;
    TempPortal _fromPortal;
    TempPortal _toPortal;
    std::vector<Portal *> _pathPortal;
    std::vector<Portal *> _route;
    PathCombine _pathCombine;
    const SearchProbe *_probe = nullptr;
};

} // namespace Lattice::PathFinding
