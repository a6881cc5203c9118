/*
 * Lends requests out as unique pointers whose deleter pushes the record back, so ownership moves
 * in and out of the pool by releasing the raw pointer. The deleter looks the pool up when it runs,
 * so a request held across ResetForTests joins the new pool.
 */
#include "pathfinding/PathRequestDataPool.h"

namespace Lattice::PathFinding {

PathRequestDataPool::PathRequestDataPool()
    : _pool(
          kMadeInAdvance, [] { return std::make_unique<PathRequestData>(); },
          [](std::unique_ptr<PathRequestData> &request) { request->Init(); }) {}

PathRequestDataPool *&PathRequestDataPool::Instance() {
    static PathRequestDataPool *instance = new PathRequestDataPool();
    return instance;
}

PathRequestDataPool &PathRequestDataPool::GetInstance() {
    return *Instance();
}

void PathRequestDataPool::ResetForTests() {
    PathRequestDataPool *old = Instance();
    Instance() = new PathRequestDataPool();
    delete old;
}

PooledPathRequest PathRequestDataPool::Pop() {
    return PooledPathRequest(_pool.Pop().release());
}

// The pool resets the record before filing it, which drops listenerOwner, so an idle record keeps
// no listener alive.
void PathRequestDataPool::Push(PathRequestData *request) {
    if (request)
        _pool.Push(std::unique_ptr<PathRequestData>(request));
}

PooledPathRequest PathRequestData::Create() {
    return PathRequestDataPool::GetInstance().Pop();
}

void PathRequestReturn::operator()(PathRequestData *request) const {
    PathRequestDataPool::GetInstance().Push(request);
}

} // namespace Lattice::PathFinding
