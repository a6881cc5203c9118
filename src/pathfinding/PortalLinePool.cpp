/*
 * Lends portal lines out and takes them back through the deleter of PooledPortalLine. Instance
 * returns a reference to the static pointer itself, which lets ResetForTests swap the pool that
 * later calls see.
 */
#include "pathfinding/PortalLinePool.h"

namespace Lattice::PathFinding {

PortalLinePool::PortalLinePool()
    : _pool(
          kMadeInAdvance, [] { return std::make_unique<PortalLine>(); },
          [](std::unique_ptr<PortalLine> &line) { line->Init(); }) {}

PortalLinePool *&PortalLinePool::Instance() {
    static PortalLinePool *instance = new PortalLinePool();
    return instance;
}

PortalLinePool &PortalLinePool::GetInstance() {
    return *Instance();
}

void PortalLinePool::ResetForTests() {
    PortalLinePool *old = Instance();
    Instance() = new PortalLinePool();
    delete old;
}

// Only the path is blank: portals and distance keep the values of the last use until the taker
// sets them.
PooledPortalLine PortalLinePool::Pop() {
    return PooledPortalLine(_pool.Pop().release());
}

void PortalLinePool::Push(PortalLine *line) {
    if (line)
        _pool.Push(std::unique_ptr<PortalLine>(line));
}

void PortalLineReturn::operator()(PortalLine *line) const {
    PortalLinePool::GetInstance().Push(line);
}

} // namespace Lattice::PathFinding
