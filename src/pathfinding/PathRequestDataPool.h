#pragma once

#include <memory>

#include "pathfinding/PathRequestData.h"
#include "pathfinding/RecordPool.h"

namespace Lattice::PathFinding {

// The pool of requests: 1000 made in advance, one more when empty. Never freed, so requests still
// held at exit have a pool to go back to.
class PathRequestDataPool {
public:
    static constexpr int kMadeInAdvance = 1000;

    static PathRequestDataPool &GetInstance();
    // A fresh pool for the next test.
    static void ResetForTests();

    PooledPathRequest Pop();
    void Push(PathRequestData *request);
    // Records made because the pool was empty.
    int index() const { return _pool.index(); }
    std::size_t FreeCount() const { return _pool.FreeCount(); }

private:
    PathRequestDataPool();
    static PathRequestDataPool *&Instance();

    RecordPool<std::unique_ptr<PathRequestData>> _pool;
};

} // namespace Lattice::PathFinding
