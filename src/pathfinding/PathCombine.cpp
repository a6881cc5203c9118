/*
 * Builds one walk by running two grid searches in turn and placing the stored portal lines between
 * their points. Each search reports through OnPathCallback before its Calculate returns, so
 * Request can read _legResult straight away. RequestFromPath must run before the end leg, because
 * it fills in that leg's request.
 */
#include "pathfinding/PathCombine.h"

#include "pathfinding/Portal.h"
#include "pathfinding/World.h"

namespace Lattice::PathFinding {

PooledPathData PathCombine::Request(Grid &fromGrid, Grid &toGrid, const PathRequestData &request, Portal *fromPortal,
                                    Portal *toPortal, const std::vector<Portal *> &pathPortal) {
    // Not Clear: the portals remembered from the last request may be the very ones just linked for
    // this one.
    Release();
    _requestData = &request;
    _fromPortal = fromPortal;
    _toPortal = toPortal;
    _pathPortal = &pathPortal;
    if (pathPortal.empty())
        return nullptr;
    _fromRequest = PathRequestData::Create();
    _toRequest = PathRequestData::Create();
    pathData = PathData::Create();

    _fromRequest->fromPosition = request.fromPosition;
    _fromRequest->toPosition = pathPortal.front()->position;
    _fromRequest->pathListener = this;
    _fromRequest->isSmooth = true;
    if (!_pathInSameGrid.Calculate(fromGrid, *_fromRequest) || !_legResult) {
        Clear();
        return nullptr;
    }
    // Read before the move, which also empties _legResult, so the check after the end leg cannot
    // pass on this leg's result.
    const bool startReached = _legResult->isReached;
    isFromOK = true;
    RequestFromPath(std::move(_legResult));

    Probe(_probe, "end leg");
    if (!_pathInSameGrid.Calculate(toGrid, *_toRequest) || !_legResult) {
        Clear();
        return nullptr;
    }
    const bool endReached = _legResult->isReached;
    RequestToPath(std::move(_legResult));
    pathData->isReached = startReached && endReached;
    // Taken out first, as Clear would return the walk to its pool.
    PooledPathData joined = std::move(pathData);
    Clear();
    return joined;
}

void PathCombine::OnPathCallback(PooledPathData result) {
    _legResult = std::move(result);
}

void PathCombine::RequestFromPath(PooledPathData result) {
    pathData->path = result->path;
    const std::vector<Portal *> &route = *_pathPortal;
    // A route A, B, C asks for the lines A-B and B-C; a single portal asks for none.
    for (std::size_t i = 0; i + 1 < route.size(); ++i)
        if (PooledPortalLine line = _world->GetPortalLine(route[i], route[i + 1]))
            pathData->path.insert(pathData->path.end(), line->path.begin(), line->path.end());
    _toRequest->fromPosition = route.back()->position;
    _toRequest->toPosition = _requestData->toPosition;
    _toRequest->pathListener = this;
    _toRequest->isSmooth = true;
}

void PathCombine::RequestToPath(PooledPathData result) {
    pathData->path.insert(pathData->path.end(), result->path.begin(), result->path.end());
}

void PathCombine::Clear() {
    // Both portals are null until the first request.
    if (_fromPortal)
        _fromPortal->ClearAllNeighbors();
    if (_toPortal)
        _toPortal->ClearAllNeighbors();
    Release();
}

void PathCombine::Release() {
    isFromOK = false;
    _fromRequest.reset();
    _toRequest.reset();
    pathData.reset();
    _legResult.reset();
}

void PathCombine::SetProbe(const SearchProbe *probe) {
    _probe = probe;
    _pathInSameGrid.SetProbe(probe);
}

} // namespace Lattice::PathFinding
