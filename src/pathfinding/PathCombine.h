#pragma once

#include <vector>

#include "pathfinding/IPathListener.h"
#include "pathfinding/PathInSameGrid.h"
#include "pathfinding/PathRequestData.h"

namespace Lattice::PathFinding {

class Grid;
class Portal;
class World;

// Joins a cross-grid walk from three parts: the grid leg from the start to the first portal of the
// route, the stored lines between the route's portals, and the grid leg from the last portal to the
// end. The legs run one after the other on its own grid search, which reports back to it.
class PathCombine : public IPathListener {
public:
    explicit PathCombine(World &world) : _world(&world) {}

    // The joined walk, or none when a leg failed (a leg end on no cell). Clean afterwards: the leg
    // requests and unused records are back in their pools.
    PooledPathData Request(Grid &fromGrid, Grid &toGrid, const PathRequestData &request, Portal *fromPortal,
                           Portal *toPortal, const std::vector<Portal *> &pathPortal);
    // The listener of its legs.
    void OnPathCallback(PooledPathData result) override;
    // The start leg's points and the lines between the route's portals; prepares the end leg.
    void RequestFromPath(PooledPathData result);
    // The end leg's points.
    void RequestToPath(PooledPathData result);
    // Unlinks both temporary portals, isFromOK false, returns the leg requests and any unfinished
    // walk to their pools.
    void Clear();

    void SetProbe(const SearchProbe *probe);
    void SetTurningCellTrace(std::vector<const Cell *> *trace) { _pathInSameGrid.SetTurningCellTrace(trace); }

    // The start leg has arrived.
    bool isFromOK = false;

private:
    // The records back to their pools; the portals stay as they are.
    void Release();

    World *_world;
    const PathRequestData *_requestData = nullptr;
    PooledPathData pathData;
    PooledPathData _legResult;
    const std::vector<Portal *> *_pathPortal = nullptr;
    PathInSameGrid _pathInSameGrid;
    PooledPathRequest _fromRequest;
    PooledPathRequest _toRequest;
    Portal *_fromPortal = nullptr;
    Portal *_toPortal = nullptr;
    const SearchProbe *_probe = nullptr;
};

} // namespace Lattice::PathFinding
