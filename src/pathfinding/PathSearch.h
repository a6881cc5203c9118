#pragma once

#include <memory>
#include <vector>

#include "pathfinding/SearchProbe.h"

namespace Lattice::PathFinding {

class Cell;
class PathInDiffGrid;
class PathInSameGrid;
class PathRequestData;
class World;

// Runs path requests on the calling thread over one world: finds the grids of the two points and
// hands the request to the search inside one grid or to the search across grids. Every search
// holds the world's search lock for its whole length (so it never overlaps a load or another
// search), and the request's listener hears exactly once: an error anywhere in the search is
// logged, the scratch and temporary links are put back, and the listener is told none.
class PathSearch {
public:
    // Over the given world, or over the game's world as it stands at each request (none).
    explicit PathSearch(World *world = nullptr);
    ~PathSearch();
    PathSearch(const PathSearch &) = delete;
    PathSearch &operator=(const PathSearch &) = delete;

    // False when there was no walk to give: no request, a point in no grid or on no cell, no route
    // between the grids, an error. The listener has been called when it returns.
    bool Request(const PathRequestData *request);

    // Test hooks: a probe called at the named stages of every search, and where the turning cells
    // of every grid leg are appended (for drawing). Set them while no search runs.
    void SetProbe(SearchProbe probe) { _probe = std::move(probe); }
    void SetTurningCellTrace(std::vector<const Cell *> *trace);

private:
    World &world() const;
    // The searchers of the world being searched; a world replaced since gets fresh ones.
    void Prepare(World &world);
    bool Dispatch(World &world, const PathRequestData &request);

    World *_world;
    World *_preparedFor = nullptr;
    std::unique_ptr<PathInSameGrid> _requestInSameGrid;
    std::unique_ptr<PathInDiffGrid> _requestInDiffGrid;
    SearchProbe _probe;
    std::vector<const Cell *> *_trace = nullptr;
};

} // namespace Lattice::PathFinding
