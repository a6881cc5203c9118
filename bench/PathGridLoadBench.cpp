// Path-finding grid files: reading and building a 512 x 512 grid with 30 % blocked cells, every
// cell stored (the goal is under 100 ms on one core). The search benchmarks load their maps the
// same way.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "pathfinding/Grid.h"
#include "pathfinding/MapFileStorage.h"
#include "pathfinding/SideType.h"

namespace {

using namespace Lattice::PathFinding;
namespace fs = std::filesystem;

constexpr int kSide = 512;

// A map of the grid generator's kind: sides open toward every neighbour that is not blocked.
GridData RandomGrid(unsigned seed) {
    std::mt19937 random(seed);
    std::bernoulli_distribution blocked(0.3);
    std::vector<char> isBlocked(static_cast<std::size_t>(kSide) * kSide);
    for (char &cell : isBlocked)
        cell = blocked(random) ? 1 : 0;
    GridData grid;
    grid.id = 1;
    grid.precisionX = kSide;
    grid.precisionZ = kSide;
    grid.cellPrecision = 1;
    grid.cellHalfLength = 0.5f;
    grid.heightTop = 2.0f;
    grid.heightBottom = 2.0f;
    grid.cellList.reserve(isBlocked.size());
    auto open = [&](int x, int z) {
        return x >= 0 && z >= 0 && x < kSide && z < kSide && !isBlocked[static_cast<std::size_t>(x + z * kSide)];
    };
    for (int x = 0; x < kSide; ++x)
        for (int z = 0; z < kSide; ++z) {
            CellData cell;
            cell.indexXInGrid = static_cast<int16_t>(x);
            cell.indexZInGrid = static_cast<int16_t>(z);
            cell.isBlocked = !open(x, z);
            if (!cell.isBlocked)
                for (int i = 0; i < 8; ++i)
                    if (open(x + kSideOffsets[i].dx, z + kSideOffsets[i].dz))
                        cell.neighbors |= static_cast<uint8_t>(1u << i);
            grid.cellList.push_back(cell);
        }
    return grid;
}

// The map file, written once into a temporary folder that goes at exit.
struct GridFile {
    GridFile() : root(fs::temp_directory_path() / ("quillon-bench-grid-" + std::to_string(::getpid()))) {
        MapFileStorage::SaveGridData(root, RandomGrid(512));
    }
    ~GridFile() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
};

void BM_LoadGrid512(benchmark::State &state) {
    static GridFile file;
    for (auto _ : state) {
        std::optional<GridData> data = MapFileStorage::ReadGridData(file.root, 1);
        Grid grid;
        bool built = data && grid.Init(*data);
        grid.SetNeighborsData();
        benchmark::DoNotOptimize(built);
        benchmark::DoNotOptimize(grid.GetCell(kSide - 1, kSide - 1));
    }
}
BENCHMARK(BM_LoadGrid512)->Unit(benchmark::kMillisecond);

} // namespace
