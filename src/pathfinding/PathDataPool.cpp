/*
 * Lends search results out of one shared pool: PathData::Create pops a record, and the smart
 * pointer's deleter pushes it back when the owner lets go.
 */
#include "pathfinding/PathDataPool.h"

#include <string>

#include "pathfinding/pathLog.h"

namespace Lattice::PathFinding {

PathDataPool::PathDataPool()
    : _pool(
          kMadeInAdvance, [] { return std::make_unique<PathData>(); },
          [](std::unique_ptr<PathData> &data) { data->Init(); }) {}

PathDataPool *&PathDataPool::Instance() {
    static PathDataPool *instance = new PathDataPool();
    return instance;
}

PathDataPool &PathDataPool::GetInstance() {
    return *Instance();
}

void PathDataPool::ResetForTests() {
    PathDataPool *old = Instance();
    Instance() = new PathDataPool();
    delete old;
}

PooledPathData PathDataPool::Pop() {
    int grown = 0;
    // Ownership moves from the pool's plain pointer to one whose deleter returns the record
    // instead of freeing it.
    PooledPathData data(_pool.Pop(&grown).release());
    // Logged after the pool's lock is let go: that lock stays innermost.
    if (grown > 0)
        pathlog::Error("PathData add one pop : " + std::to_string(grown));
    return data;
}

void PathDataPool::Push(PathData *data) {
    if (data)
        _pool.Push(std::unique_ptr<PathData>(data));
}

PooledPathData PathData::Create() {
    return PathDataPool::GetInstance().Pop();
}

void PathDataReturn::operator()(PathData *data) const {
    // The pool is looked up at return time, so a result held across ResetForTests goes into the
    // new pool.
    PathDataPool::GetInstance().Push(data);
}

} // namespace Lattice::PathFinding
