#pragma once

#include <memory>

#include "pathfinding/PortalLine.h"
#include "pathfinding/RecordPool.h"

namespace Lattice::PathFinding {

// The pool of portal lines: 1000 made in advance, one more when empty; a returned line loses its
// path. Never freed, so lines still held at exit have a pool to go back to.
class PortalLinePool {
public:
    static constexpr int kMadeInAdvance = 1000;

    static PortalLinePool &GetInstance();
    // A fresh pool for the next test.
    static void ResetForTests();

    PooledPortalLine Pop();
    void Push(PortalLine *line);
    // Lines made because the pool was empty.
    int index() const { return _pool.index(); }
    std::size_t FreeCount() const { return _pool.FreeCount(); }

private:
    PortalLinePool();
    static PortalLinePool *&Instance();

    RecordPool<std::unique_ptr<PortalLine>> _pool;
};

} // namespace Lattice::PathFinding
