#pragma once

#include "pathfinding/PathData.h"

namespace Lattice::PathFinding {

// Who hears the outcome of a path request: the search calls OnPathCallback exactly once per request
// that names a listener, with the result or with none when the search failed. It runs on the
// thread that ran the search (the worker for queued requests). The listener owns the result;
// dropping it hands the record back to its pool.
class IPathListener {
public:
    virtual ~IPathListener() = default;
    virtual void OnPathCallback(PooledPathData result) = 0;
};

} // namespace Lattice::PathFinding
