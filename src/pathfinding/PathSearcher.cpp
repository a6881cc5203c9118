/*
 * Turns the callback style of PathSearch into a plain call that returns the walk. Request has
 * called the listener by the time it returns, so the request and its collector can live on the
 * stack.
 */
#include "pathfinding/PathSearcher.h"

#include "pathfinding/IPathListener.h"
#include "pathfinding/PathRequestData.h"

namespace Lattice::PathFinding {

namespace {

class Collector : public IPathListener {
public:
    void OnPathCallback(PooledPathData result) override {
        // A null result leaves walk unset, which Search returns as no walk.
        if (result)
            walk = result->path;
    }

    std::optional<std::vector<Vector3>> walk;
};

} // namespace

std::optional<std::vector<Vector3>> PathSearcher::Search(const Vector3 &from, const Vector3 &to, bool smooth) {
    Collector collector;
    PathRequestData request;
    request.fromPosition = from;
    request.toPosition = to;
    request.isSmooth = smooth;
    request.pathListener = &collector;
    _search.Request(&request);
    return std::move(collector.walk);
}

} // namespace Lattice::PathFinding
