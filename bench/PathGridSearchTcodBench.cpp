// The comparison target of the grid search benchmark: libtcod's grid A* over the same 512 x 512
// maps and start and goal pairs, the same sides (a step is allowed where the map's masks allow it)
// and the same costs (1 straight, 1.414 diagonal), with the path read out. Built only when libtcod
// is installed.
#if defined(QUILLON_HAVE_TCOD)
#include <benchmark/benchmark.h>
#include <libtcod/path.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "gridSearchMaps.h"
#include "pathfinding/SideType.h"

namespace {

using namespace Lattice::PathFinding;

struct TcodMap {
    explicit TcodMap(const GridSearchMap &made) : source(made) {
        for (int bit = 0; bit < 8; ++bit)
            sideOf[kSideOffsets[bit].dx + 1][kSideOffsets[bit].dz + 1] = bit;
        path = TCOD_path_new_using_function(kGridSearchSide, kGridSearchSide, &TcodMap::Cost, this, 1.414f);
    }
    ~TcodMap() { TCOD_path_delete(path); }
    TcodMap(const TcodMap &) = delete;
    TcodMap &operator=(const TcodMap &) = delete;

    // 1 for a step the masks allow (libtcod scales diagonals by its diagonal cost), 0 for none.
    static float Cost(int xFrom, int zFrom, int xTo, int zTo, void *user) {
        const auto *self = static_cast<const TcodMap *>(user);
        const CellData &from =
            self->source.map
                .cellList[static_cast<std::size_t>(xFrom) * kGridSearchSide + static_cast<std::size_t>(zFrom)];
        const CellData &to =
            self->source.map.cellList[static_cast<std::size_t>(xTo) * kGridSearchSide + static_cast<std::size_t>(zTo)];
        const int bit = self->sideOf[xTo - xFrom + 1][zTo - zFrom + 1];
        return bit >= 0 && !to.isBlocked && (from.neighbors & (1u << bit)) != 0 ? 1.0f : 0.0f;
    }

    const GridSearchMap &source;
    int sideOf[3][3] = {{-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
    TCOD_path_t path = nullptr;
};

void BM_GridPath512Tcod(benchmark::State &state) {
    const auto kind = static_cast<std::size_t>(state.range(0));
    state.SetLabel(std::string(test::kGridMapKinds[kind].name) + ", libtcod");
    static std::unique_ptr<TcodMap> maps[std::size(test::kGridMapKinds)];
    std::unique_ptr<TcodMap> &map = maps[kind];
    if (!map)
        map = std::make_unique<TcodMap>(GridSearchMapOf(kind));
    const std::vector<test::CellPair> &pairs = map->source.pairs;
    std::size_t next = 0;
    for (auto _ : state) {
        const test::CellPair &pair = pairs[next];
        next = (next + 1) % pairs.size();
        if (!TCOD_path_compute(map->path, pair.start.x, pair.start.z, pair.goal.x, pair.goal.z)) {
            state.SkipWithError("libtcod found no path");
            break;
        }
        int x = 0;
        int z = 0;
        for (int i = 0, size = TCOD_path_size(map->path); i < size; ++i)
            TCOD_path_get(map->path, i, &x, &z);
        benchmark::DoNotOptimize(x + z);
    }
    state.counters["paths_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GridPath512Tcod)
    ->DenseRange(0, static_cast<int>(std::size(test::kGridMapKinds)) - 1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
#endif
