#include "pathfinding/PathInSameGrid.h"

#include <algorithm>

#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

bool PathInSameGrid::Calculate(Grid &grid, const PathRequestData &request) {
    Cell *fromCell = grid.GetCell(request.fromPosition);
    Cell *toCell = grid.GetCell(request.toPosition);
    if (!IsValid(fromCell, toCell, request))
        return false;
    Probe(_probe, "astar");
    Cell *result = _astar.Calculate(fromCell, toCell);
    GetPath(result);
    const bool reached = result == toCell;
    // Before any listener: a cross-grid search runs its end leg on these same lists.
    _astar.Clear();
    if (_trace)
        _trace->insert(_trace->end(), _path.begin(), _path.end());
    // The walk is built before the listener runs, so a listener may search again with this object.
    Smooth(request, request.isSmooth, _path, reached);
    Clear();
    return true;
}

bool PathInSameGrid::IsValid(const Cell *fromCell, const Cell *toCell, const PathRequestData &request) {
    if (fromCell && toCell)
        return true;
    if (!fromCell)
        pathlog::Error("fromCell is Null : " + pathlog::Coordinates(request.fromPosition));
    else
        pathlog::Error("toCell == null : " + pathlog::Coordinates(request.toPosition));
    if (request.pathListener)
        request.pathListener->OnPathCallback(nullptr);
    return false;
}

const std::vector<Cell *> &PathInSameGrid::GetPath(Cell *resultCell) {
    _path.clear();
    Vector3 previous;
    // The parents of this search run back to its start; the bound only guards against a cycle.
    const std::size_t bound = resultCell ? resultCell->GetGrid()->CellCount() : 0;
    for (Cell *cell = resultCell; cell && _path.size() <= bound; cell = cell->parent) {
        if (!cell->parent) {
            _path.push_back(cell);
            break;
        }
        const Vector3 direction = cell->positionInWorld - cell->parent->positionInWorld;
        // Kept: the exact comparison of the step directions, as designed.
        if (!Vector3::Equal(direction, previous))
            _path.push_back(cell);
        previous = direction;
    }
    std::reverse(_path.begin(), _path.end());
    return _path;
}

void PathInSameGrid::Smooth(const PathRequestData &request, bool smooth, const std::vector<Cell *> &path,
                            bool reached) {
    if (smooth) {
        _smooth.Calculate(path, request.pathListener, reached);
        return;
    }
    PooledPathData data = PathData::Create();
    for (const Cell *cell : path)
        data->path.push_back(cell->positionInWorld);
    data->isReached = reached;
    if (request.pathListener)
        request.pathListener->OnPathCallback(std::move(data));
}

void PathInSameGrid::Clear() {
    _astar.Clear();
    _path.clear();
}

void PathInSameGrid::SetProbe(const SearchProbe *probe) {
    _probe = probe;
    _smooth.SetProbe(probe);
}

} // namespace Lattice::PathFinding
