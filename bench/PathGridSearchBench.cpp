// Grid path searches on 512 x 512 maps (open, and 20 %, 27 % and 35 % random obstacles, fixed
// seeds), 1,000 connected start and goal pairs each, on one core: the whole synchronous request
// (A*, turning cells, smoothing, the listener's result). Counters: paths per second, the mean and
// worst ratio of the smoothed walk's length to the optimum on the same sides, and heap
// allocations per search in the timed loop. BM_GridPath512Flood searches toward a walled-off goal,
// so every search floods the start's whole region and falls back to the nearest cell.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "allocationCount.h"
#include "gridSearchMaps.h"
#include "pathfinding/Grid.h"
#include "pathfinding/IPathListener.h"
#include "pathfinding/PathDataPool.h"
#include "pathfinding/PathRequestData.h"
#include "pathfinding/PathSearch.h"
#include "pathfinding/World.h"
#include "support/RandomGridMaps.h"

namespace {

using namespace Lattice::PathFinding;

constexpr int kSide = kGridSearchSide;

Vector3 Centre(test::CellIndex cell) {
    return {cell.x + 0.5f, 0.0f, cell.z + 0.5f};
}

// Keeps the last walk's length; the result goes back to its pool.
class LengthListener : public IPathListener {
public:
    void OnPathCallback(PooledPathData result) override {
        answered = result != nullptr;
        if (result)
            length = test::WalkLength(from, result->path);
    }
    Vector3 from;
    double length = 0.0;
    bool answered = false;
};

class DroppingListener : public IPathListener {
public:
    void OnPathCallback(PooledPathData result) override { benchmark::DoNotOptimize(result.get()); }
};

struct SearchMap {
    SearchMap(std::size_t kind, bool wallGoal) {
        const GridSearchMap &made = GridSearchMapOf(kind);
        GridData map = made.map;
        pairs = made.pairs;
        if (wallGoal) {
            WallOff(map);
            for (test::CellPair &pair : pairs)
                pair.goal = kWalled;
        }
        auto grid = std::make_unique<Grid>();
        grid->Init(map);
        grid->SetNeighborsData();
        world.SetGrid(std::move(grid));
        search = std::make_unique<PathSearch>(&world);
    }

    // The cell in the middle of the map with a ring of blocked cells around it.
    static void WallOff(GridData &map) {
        for (CellData &cell : map.cellList) {
            const int dx = std::abs(cell.indexXInGrid - kWalled.x);
            const int dz = std::abs(cell.indexZInGrid - kWalled.z);
            if (std::max(dx, dz) <= 1)
                cell.isBlocked = std::max(dx, dz) == 1;
            if (std::max(dx, dz) <= 2) {
                cell.neighbors = 0;
                if (!cell.isBlocked)
                    for (int i = 0; i < 8; ++i) {
                        const int nx = cell.indexXInGrid + kSideOffsets[i].dx;
                        const int nz = cell.indexZInGrid + kSideOffsets[i].dz;
                        const CellData &n = map.cellList[static_cast<std::size_t>(nx) * kSide + nz];
                        const bool ring = std::max(std::abs(nx - kWalled.x), std::abs(nz - kWalled.z)) == 1;
                        if (!n.isBlocked && !ring)
                            cell.neighbors |= static_cast<uint8_t>(1u << i);
                    }
            }
        }
    }

    static constexpr test::CellIndex kWalled{kSide / 2, kSide / 2};
    // Measured once: the benchmark function runs several times.
    bool measured = false;
    double meanRatio = 0.0;
    double worstRatio = 0.0;
    World world;
    std::unique_ptr<PathSearch> search;
    std::vector<test::CellPair> pairs;
};

void Search(PathSearch &search, const test::CellPair &pair, IPathListener &listener) {
    PathRequestData request;
    request.fromPosition = Centre(pair.start);
    request.toPosition = Centre(pair.goal);
    request.isSmooth = true;
    request.pathListener = &listener;
    search.Request(&request);
}

// The pool hands its records out in turn, so each must have held the longest walk before the loop
// can run without allocating: what a long-running game reaches by itself.
void GrowResultRecords(SearchMap &map) {
    std::size_t longest = 0;
    for (const test::CellPair &pair : map.pairs) {
        struct Longest : IPathListener {
            void OnPathCallback(PooledPathData result) override { size = result ? result->path.size() : 0; }
            std::size_t size = 0;
        } listener;
        Search(*map.search, pair, listener);
        longest = std::max(longest, listener.size);
    }
    std::vector<PooledPathData> records;
    for (std::size_t i = PathDataPool::GetInstance().FreeCount(); i > 0; --i) {
        records.push_back(PathData::Create());
        records.back()->path.reserve(longest);
    }
}

void Run(benchmark::State &state, SearchMap &map, bool ratios) {
    // Also the warm-up: the search lists and the results' buffers grow to their size here.
    if (!map.measured) {
        double sum = 0.0;
        for (const test::CellPair &pair : map.pairs) {
            LengthListener listener;
            listener.from = Centre(pair.start);
            Search(*map.search, pair, listener);
            const double ratio = listener.answered ? listener.length / pair.optimum : 0.0;
            sum += ratio;
            map.worstRatio = std::max(map.worstRatio, ratio);
        }
        map.meanRatio = sum / static_cast<double>(map.pairs.size());
        map.measured = true;
        GrowResultRecords(map);
    }
    if (ratios) {
        state.counters["mean_ratio"] = map.meanRatio;
        state.counters["worst_ratio"] = map.worstRatio;
    }
    DroppingListener listener;
    std::size_t next = 0;
    const long before = bench::AllocationCount();
    bench::SetCountingAllocations(true);
    for (auto _ : state) {
        Search(*map.search, map.pairs[next], listener);
        next = (next + 1) % map.pairs.size();
    }
    bench::SetCountingAllocations(false);
    const long allocations = bench::AllocationCount() - before;
    state.counters["paths_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs_per_path"] = static_cast<double>(allocations) /
                                        static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void BM_GridPath512(benchmark::State &state) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    state.SetLabel(test::kGridMapKinds[kind].name);
    static std::unique_ptr<SearchMap> maps[std::size(test::kGridMapKinds)];
    std::unique_ptr<SearchMap> &map = maps[kind];
    if (!map)
        map = std::make_unique<SearchMap>(kind, false);
    Run(state, *map, true);
}
BENCHMARK(BM_GridPath512)
    ->DenseRange(0, static_cast<int>(std::size(test::kGridMapKinds)) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_GridPath512Flood(benchmark::State &state) {
    state.SetLabel(std::string(test::kGridMapKinds[2].name) + ", unreachable goal");
    static SearchMap map(2, true);
    Run(state, map, false);
}
BENCHMARK(BM_GridPath512Flood)->Unit(benchmark::kMillisecond);

} // namespace
