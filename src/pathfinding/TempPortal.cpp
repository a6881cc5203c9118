/*
 * Hands out and takes back the ids of temporary portals through one sorted list without
 * duplicates, guarded by one mutex. Init takes an id, and ClearAllNeighbors or the destructor
 * returns it; _holdsId makes that happen once however many of them run.
 */
#include "pathfinding/TempPortal.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "pathfinding/Grid.h"

namespace Lattice::PathFinding {

namespace {

// Searches of different worlds may run on different threads; the list is their one shared state.
std::mutex &IdMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<int32_t> &AllTempPortal() {
    static std::vector<int32_t> ids;
    return ids;
}

} // namespace

TempPortal::TempPortal(World &world) : Portal(world) {
    type = kTemporary;
}

TempPortal::~TempPortal() {
    RemoveId();
}

void TempPortal::Init(const Vector3 &point, Grid &grid) {
    position = point;
    parent = nullptr;
    distance = 0.0f;
    // Placing the portal again without a clean-up keeps its id, so none is left behind in the
    // list.
    if (!_holdsId) {
        id = GetAValidID();
        _holdsId = true;
    }
    grid.InitPortalNeighbors(this);
}

void TempPortal::ClearAllNeighbors() {
    RemoveId();
    Portal::ClearAllNeighbors();
}

void TempPortal::RemoveId() {
    if (!_holdsId)
        return;
    ReleaseID(id);
    _holdsId = false;
}

int32_t TempPortal::GetAValidID() {
    std::lock_guard lock(IdMutex());
    std::vector<int32_t> &ids = AllTempPortal();
    const auto count = static_cast<int32_t>(ids.size());
    if (ids.empty()) {
        ids.push_back(0);
        return 0;
    }
    if (ids.front() != 0) {
        ids.insert(ids.begin(), 0);
        return 0;
    }
    if (ids.back() == count - 1) {
        ids.push_back(count);
        return count;
    }
    // Here ids[0] is 0 and the last entry exceeds its index, so a gap lies between. lo keeps an
    // entry equal to its index and hi one above it: for 0, 1, 3, 4 they end at 1 and 2, and 2 is
    // inserted at index 2.
    int32_t lo = 0;
    int32_t hi = count - 1;
    while (hi != lo + 1) {
        const int32_t mid = (lo + hi) / 2;
        if (ids[static_cast<std::size_t>(mid)] == mid)
            lo = mid;
        else
            hi = mid;
    }
    ids.insert(ids.begin() + hi, hi);
    return hi;
}

void TempPortal::ReleaseID(int32_t released) {
    std::lock_guard lock(IdMutex());
    std::vector<int32_t> &ids = AllTempPortal();
    auto it = std::lower_bound(ids.begin(), ids.end(), released);
    if (it != ids.end() && *it == released)
        ids.erase(it);
}

std::size_t TempPortal::IdsInUse() {
    std::lock_guard lock(IdMutex());
    return AllTempPortal().size();
}

} // namespace Lattice::PathFinding
