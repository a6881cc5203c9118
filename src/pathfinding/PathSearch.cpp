/*
 * Answers a path request synchronously under the world's search lock. Request picks the world,
 * builds or reuses the two searchers, wraps the listener and calls Dispatch, which routes by the
 * grids of the two end points. An exception ends up in Request, which cleans both searchers and
 * sends null to a listener that has not heard yet. The searchers are kept between calls, so what a
 * failed search leaves in them would reach the next request without that cleaning.
 */
#include "pathfinding/PathSearch.h"

#include <exception>
#include <mutex>
#include <string>

#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/PathInDiffGrid.h"
#include "pathfinding/PathInSameGrid.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/World.h"
#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

namespace {

// Stands in for the requester's listener during a search: forwards the first answer, drops any
// later one, and remembers whether the requester has heard.
class OnceListener : public IPathListener {
public:
    explicit OnceListener(IPathListener *target) : _target(target) {}

    void OnPathCallback(PooledPathData result) override {
        if (answered) {
            pathlog::Error("path listener answered twice; the second answer is dropped");
            return;
        }
        // Set before forwarding, so a listener that throws still counts as having heard and
        // Request does not call it a second time.
        answered = true;
        _target->OnPathCallback(std::move(result));
    }

    bool answered = false;

private:
    IPathListener *_target;
};

} // namespace

PathSearch::PathSearch(World *world) : _world(world) {}

PathSearch::~PathSearch() = default;

World &PathSearch::world() const {
    return _world ? *_world : World::GetInstance();
}

void PathSearch::Prepare(World &world) {
    if (_preparedFor == &world && _requestInSameGrid)
        return;
    _requestInSameGrid = std::make_unique<PathInSameGrid>();
    _requestInDiffGrid = std::make_unique<PathInDiffGrid>(world);
    // The searchers get the address of the _probe member, so a later SetProbe needs no rebuild;
    // the trace is passed by value and SetTurningCellTrace has to hand it on again.
    _requestInSameGrid->SetProbe(&_probe);
    _requestInDiffGrid->SetProbe(&_probe);
    _requestInSameGrid->SetTurningCellTrace(_trace);
    _requestInDiffGrid->SetTurningCellTrace(_trace);
    // Written last, so a new world does not count as prepared when building its searchers throws.
    _preparedFor = &world;
}

void PathSearch::SetTurningCellTrace(std::vector<const Cell *> *trace) {
    _trace = trace;
    if (_requestInSameGrid)
        _requestInSameGrid->SetTurningCellTrace(trace);
    if (_requestInDiffGrid)
        _requestInDiffGrid->SetTurningCellTrace(trace);
}

bool PathSearch::Request(const PathRequestData *request) {
    if (!request) {
        pathlog::Error("requestData should not be null");
        return false;
    }
    World &searched = world();
    std::lock_guard lock(searched.SearchMutex());
    // Stays ahead of the try block: the cleanup after a failure dereferences both searchers, so
    // they must exist by then.
    Prepare(searched);
    OnceListener once(request->pathListener);
    // The copy lets the listener be swapped while the caller's record stays untouched, and it
    // shares listenerOwner for the length of the search.
    PathRequestData guarded = *request;
    // A request without a listener keeps none, so the search still says so where it would answer.
    if (request->pathListener)
        guarded.pathListener = &once;
    std::string failure;
    try {
        return Dispatch(searched, guarded);
    } catch (const std::exception &error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown error";
    }
    pathlog::Error("path search failed : " + failure);
    _requestInSameGrid->Clear();
    _requestInDiffGrid->Reset();
    if (request->pathListener && !once.answered) {
        try {
            // A listener that throws here is only logged, so the caller still gets false instead
            // of an exception.
            once.OnPathCallback(nullptr);
        } catch (...) {
            pathlog::Error("path listener failed on a failed search");
        }
    }
    return false;
}

bool PathSearch::Dispatch(World &world, const PathRequestData &request) {
    // The start is looked up first, so when both points lie outside every grid only the start is
    // reported.
    Grid *fromGrid = world.GetGrid(request.fromPosition);
    if (!fromGrid) {
        if (request.pathListener)
            request.pathListener->OnPathCallback(nullptr);
        pathlog::Error("fromGrid is not in valid position : " + pathlog::Coordinates(request.fromPosition));
        return false;
    }
    Grid *toGrid = world.GetGrid(request.toPosition);
    if (!toGrid) {
        if (request.pathListener)
            request.pathListener->OnPathCallback(nullptr);
        pathlog::Error("toGrid is not in valid position : " + pathlog::Coordinates(request.toPosition));
        return false;
    }
    if (fromGrid == toGrid)
        return _requestInSameGrid->Calculate(*fromGrid, request);
    return _requestInDiffGrid->Calculate(*fromGrid, *toGrid, request);
}

} // namespace Lattice::PathFinding
