#pragma once

#include <memory>

#include "pathfinding/Vector3.h"

namespace Lattice::PathFinding {

class IPathListener;
class PathRequestData;

// Hands a request back to its pool when its owner lets go of it.
struct PathRequestReturn {
    void operator()(PathRequestData *request) const;
};
using PooledPathRequest = std::unique_ptr<PathRequestData, PathRequestReturn>;

// One path request: from where to where, smoothed or not, and who hears the outcome. The points are
// values: queueing a request copies it, so the requester may change or release its record at once.
class PathRequestData {
public:
    // A record from the pool with no listener and isSmooth false.
    static PooledPathRequest Create();
    // No listener, isSmooth false; the points keep what they held.
    void Init();

    Vector3 fromPosition;
    Vector3 toPosition;
    // May be none: the search runs and its result is dropped.
    IPathListener *pathListener = nullptr;
    // Keeps the listener alive while the request waits in the queue (a mover may go meanwhile).
    std::shared_ptr<void> listenerOwner;
    bool isSmooth = false;
};

} // namespace Lattice::PathFinding
