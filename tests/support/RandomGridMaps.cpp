/*
 * Generates seeded random grids, computes the cheapest cost between cells, and judges walks over
 * the same grids. RandomGridMap produces the record; ConnectedPairs draws cell pairs from it and
 * keeps those for which OctileOptimum finds a route. WalkLength and WalkIsValid then measure and
 * check a walk that some search returned. All of it relies on square maps whose cell (x, z) is
 * stored at x * size + z.
 */
#include "support/RandomGridMaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <queue>
#include <random>

#include "pathfinding/SideType.h"

namespace test {

using namespace Lattice::PathFinding;

namespace {

// One side stands for both, so a record with differing precisionX and precisionZ would be indexed
// wrongly.
int Size(const GridData &map) {
    return map.precisionX;
}

const CellData *At(const GridData &map, int x, int z) {
    const int size = Size(map);
    if (x < 0 || z < 0 || x >= size || z >= size)
        return nullptr;
    // Every cell is stored, columns outer.
    return &map.cellList[static_cast<std::size_t>(x) * static_cast<std::size_t>(size) + static_cast<std::size_t>(z)];
}

bool Walkable(const GridData &map, int x, int z) {
    const CellData *cell = At(map, x, z);
    return cell && !cell->isBlocked;
}

// A step from (x, z) by (dx, dz) that the masks allow into a walkable cell.
bool CanStep(const GridData &map, int x, int z, int dx, int dz) {
    const CellData *cell = At(map, x, z);
    if (!cell || !Walkable(map, x + dx, z + dz))
        return false;
    // Bit i of the mask belongs to kSideOffsets[i]; a step that matches no offset is refused.
    for (int i = 0; i < 8; ++i)
        if (kSideOffsets[i].dx == dx && kSideOffsets[i].dz == dz)
            return (cell->neighbors & (1u << i)) != 0;
    return false;
}

// Twice a centre coordinate: an odd integer.
bool Doubled(float value, long long &out) {
    // Centres lie at half units, so 2.5 doubles to 5 and passes, 2.0 gives the even 4 and fails,
    // and 2.3 gives 4.6, too far from an integer.
    const double twice = static_cast<double>(value) * 2.0;
    out = std::llround(twice);
    return std::abs(twice - static_cast<double>(out)) < 1e-6 && (out & 1) != 0;
}

// From centre a to centre b (doubled coordinates) through the cells the segment touches.
bool SegmentIsValid(const GridData &map, long long ax, long long az, long long bx, long long bz) {
    // Cell i has the doubled centre 2i + 1, so 5 leads back to cell 2.
    int x = static_cast<int>((ax - 1) / 2);
    int z = static_cast<int>((az - 1) / 2);
    const int endX = static_cast<int>((bx - 1) / 2);
    const int endZ = static_cast<int>((bz - 1) / 2);
    const long long dx = bx - ax;
    const long long dz = bz - az;
    const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int sz = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    // The next boundary on each axis (doubled), its crossing at t = (boundary - a) / d.
    long long nextX = sx > 0 ? 2LL * (x + 1) : 2LL * x;
    // From cell 2, with doubled centre 5, the next boundary is 6 going up and 4 going down.
    long long nextZ = sz > 0 ? 2LL * (z + 1) : 2LL * z;
    // Each step comes one index nearer on at least one axis.
    for (int steps = std::abs(endX - x) + std::abs(endZ - z); x != endX || z != endZ; --steps) {
        // The budget is the sum of the index distances on both axes, so a walk that strayed past
        // its end is refused instead of looping on.
        if (steps <= 0)
            return false;
        int stepX = 0;
        int stepZ = 0;
        if (sx == 0) {
            stepZ = sz;
        } else if (sz == 0) {
            stepX = sx;
        } else {
            // Compare (nextX - ax) / dx with (nextZ - az) / dz without dividing.
            const long long left = (nextX - ax) * std::llabs(dz) * sx;
            // Multiplying by the sign keeps both sides positive when moving down an axis. From (0,
            // 0) to (2, 1), dx is 4 and dz is 2: first 2 against 4 steps in x, then 6 against 4
            // steps in z, then 6 against 12 steps in x and arrives.
            const long long right = (nextZ - az) * std::llabs(dx) * sz;
            // Equal crossings mean the segment passes exactly through a corner. That is one
            // diagonal step, which needs the diagonal side open; the two cells beside the corner
            // are not examined.
            if (left == right) {
                stepX = sx;
                stepZ = sz;
            } else if (left < right) {
                stepX = sx;
            } else {
                stepZ = sz;
            }
        }
        if (!CanStep(map, x, z, stepX, stepZ))
            return false;
        x += stepX;
        z += stepZ;
        // Boundaries lie one cell apart, which is 2 in doubled units.
        nextX += 2LL * stepX;
        nextZ += 2LL * stepZ;
    }
    return true;
}

} // namespace

// The same seed repeats the map only while cells are drawn in the same order, x outer and z inner.
// Standard distributions may also differ between library implementations.
GridData RandomGridMap(int size, float obstacles, uint32_t seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution blocked(obstacles);
    GridData map;
    map.id = 1;
    // The size has to fit in 16 bits.
    map.precisionX = static_cast<int16_t>(size);
    map.precisionZ = static_cast<int16_t>(size);
    map.cellPrecision = 1;
    map.cellHalfLength = 0.5f;
    map.heightTop = 1.0f;
    map.heightBottom = 1.0f;
    // The position is the grid's middle, so half the size puts the corner at (0, 0) and the centre
    // of cell (x, z) at (x + 0.5, z + 0.5), as WalkIsValid expects.
    map.positionInWorld = {0.5f * size, 0.0f, 0.5f * size};
    map.cellList.resize(static_cast<std::size_t>(size) * static_cast<std::size_t>(size));
    for (int x = 0; x < size; ++x)
        for (int z = 0; z < size; ++z) {
            CellData &cell = map.cellList[static_cast<std::size_t>(x) * static_cast<std::size_t>(size) +
                                          static_cast<std::size_t>(z)];
            cell.indexXInGrid = static_cast<int16_t>(x);
            cell.indexZInGrid = static_cast<int16_t>(z);
            cell.isBlocked = blocked(random);
        }
    // A second pass, because a mask needs the blocked state of neighbours that the first pass may
    // not have drawn yet.
    for (CellData &cell : map.cellList) {
        if (cell.isBlocked)
            continue;
        for (int i = 0; i < 8; ++i)
            if (Walkable(map, cell.indexXInGrid + kSideOffsets[i].dx, cell.indexZInGrid + kSideOffsets[i].dz))
                cell.neighbors |= static_cast<uint8_t>(1u << i);
    }
    return map;
}

// Keeps its own filtered masks and no reference to the map. Since CanStep drops sides that lead
// off the grid, Between can follow a set bit without a bounds check.
OctileOptimum::OctileOptimum(const GridData &map)
    : _size(Size(map)), _sides(map.cellList.size()), _cost(map.cellList.size()) {
    // A side counts only into a walkable cell.
    for (std::size_t i = 0; i < map.cellList.size(); ++i) {
        const CellData &cell = map.cellList[i];
        if (cell.isBlocked)
            continue;
        for (int bit = 0; bit < 8; ++bit)
            if (CanStep(map, cell.indexXInGrid, cell.indexZInGrid, kSideOffsets[bit].dx, kSideOffsets[bit].dz))
                _sides[i] |= static_cast<uint8_t>(1u << bit);
    }
}

// Overwrites the shared _cost table on each call, so one object must not serve two threads at
// once. Equal start and goal give 0.
double OctileOptimum::Between(CellIndex start, CellIndex goal, bool guided) {
    const auto estimate = [&](int x, int z) {
        if (!guided)
            return 0.0;
        const int dx = std::abs(x - goal.x);
        const int dz = std::abs(z - goal.z);
        // For distances 3 and 1 this is 2 straight steps plus one diagonal, 3.414.
        return std::abs(dx - dz) + 1.414 * std::min(dx, dz);
    };
    const auto key = [this](int x, int z) { return static_cast<std::size_t>(x) * _size + static_cast<std::size_t>(z); };
    std::fill(_cost.begin(), _cost.end(), std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    _cost[key(start.x, start.z)] = 0.0;
    open.emplace(estimate(start.x, start.z), key(start.x, start.z));
    const std::size_t target = key(goal.x, goal.z);
    while (!open.empty()) {
        auto [rank, at] = open.top();
        open.pop();
        const int x = static_cast<int>(at / _size);
        const int z = static_cast<int>(at % _size);
        const double c = _cost[at];
        // Improved cells are pushed again rather than updated in place. An entry pushed at cost 2
        // for a cell since reached at 1.414 is outdated and skipped; the small margin absorbs
        // rounding.
        if (rank > c + estimate(x, z) + 1e-9)
            continue;
        // The cost is final once the goal is taken from the queue, not when it is first reached.
        if (at == target)
            return c;
        for (int bit = 0; bit < 8; ++bit) {
            if ((_sides[at] & (1u << bit)) == 0)
                continue;
            const int dx = kSideOffsets[bit].dx;
            const int dz = kSideOffsets[bit].dz;
            const double next = c + (dx != 0 && dz != 0 ? 1.414 : 1.0);
            const std::size_t to = key(x + dx, z + dz);
            if (next < _cost[to]) {
                _cost[to] = next;
                open.emplace(next + estimate(x + dx, z + dz), to);
            }
        }
    }
    return -1.0;
}

// Draws until count pairs qualify, so the map must hold at least two connected walkable cells. The
// same pair can come up more than once.
std::vector<CellPair> ConnectedPairs(const GridData &map, int count, uint32_t seed, bool guided) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> pick(0, Size(map) - 1);
    auto walkable = [&] {
        for (;;) {
            // Braces evaluate left to right, so x is drawn before z and a seed keeps its pairs.
            CellIndex cell{pick(random), pick(random)};
            if (Walkable(map, cell.x, cell.z))
                return cell;
        }
    };
    OctileOptimum optimum(map);
    std::vector<CellPair> pairs;
    while (static_cast<int>(pairs.size()) < count) {
        const CellIndex start = walkable();
        const CellIndex goal = walkable();
        if (start == goal)
            continue;
        // An unreachable goal gives -1 and is dropped here.
        if (const double cost = optimum.Between(start, goal, guided); cost > 0.0)
            pairs.push_back({start, goal, cost});
    }
    return pairs;
}

// Height is ignored and an empty walk measures 0. A diagonal step counts as the true root of 2,
// slightly above the 1.414 used for the optimum.
double WalkLength(const Vector3 &start, const std::vector<Vector3> &walk) {
    double length = 0.0;
    Vector3 from = start;
    for (const Vector3 &point : walk) {
        length += std::hypot(static_cast<double>(point.x) - from.x, static_cast<double>(point.z) - from.z);
        from = point;
    }
    return length;
}

// An empty walk is refused even when start and goal are the same cell. Each point must be a cell
// centre, and each segment starts where the last one ended.
bool WalkIsValid(const GridData &map, CellIndex start, CellIndex goal, const std::vector<Vector3> &walk) {
    if (walk.empty())
        return false;
    long long ax = 2LL * start.x + 1;
    long long az = 2LL * start.z + 1;
    for (const Vector3 &point : walk) {
        long long bx = 0;
        long long bz = 0;
        if (!Doubled(point.x, bx) || !Doubled(point.z, bz) || !SegmentIsValid(map, ax, az, bx, bz))
            return false;
        ax = bx;
        az = bz;
    }
    return ax == 2LL * goal.x + 1 && az == 2LL * goal.z + 1;
}

} // namespace test
