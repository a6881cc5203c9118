#pragma once

#include <memory>

#include "pathfinding/PathData.h"
#include "pathfinding/RecordPool.h"

namespace Lattice::PathFinding {

// The pool of results: 1000 made in advance, one more (logged) when empty. Never freed, so results
// still held at exit have a pool to go back to.
class PathDataPool {
public:
    static constexpr int kMadeInAdvance = 1000;

    static PathDataPool &GetInstance();
    // A fresh pool for the next test.
    static void ResetForTests();

    PooledPathData Pop();
    void Push(PathData *data);
    // Records made because the pool was empty.
    int index() const { return _pool.index(); }
    std::size_t FreeCount() const { return _pool.FreeCount(); }

private:
    PathDataPool();
    static PathDataPool *&Instance();

    RecordPool<std::unique_ptr<PathData>> _pool;
};

} // namespace Lattice::PathFinding
