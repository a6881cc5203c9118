#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "pathfinding/GridData.h"

// Random grid maps shared by the search quality test and the search benchmark: square grids of
// cells of side 1 from (0, 0), each cell blocked with a fixed chance, sides open toward every
// walkable neighbour (diagonals included), as the text pictures draw them.
namespace test {

struct GridMapKind {
    const char *name;
    float obstacles;
    uint32_t seed;
};
inline constexpr GridMapKind kGridMapKinds[] = {
    {"open", 0.0f, 11}, {"20% obstacles", 0.20f, 20}, {"27% obstacles", 0.27f, 27}, {"35% obstacles", 0.35f, 35}};

struct CellIndex {
    int x = 0;
    int z = 0;
    friend bool operator==(const CellIndex &, const CellIndex &) = default;
};

Lattice::PathFinding::GridData RandomGridMap(int size, float obstacles, uint32_t seed);

// The cheapest walk's cost between two cells over a map record's masks (steps of 1 and 1.414, as
// the search counts them) by a plain Dijkstra.
class OctileOptimum {
public:
    explicit OctileOptimum(const Lattice::PathFinding::GridData &map);
    // -1 when the goal cannot be reached. Guided, the search is ordered by the octile estimate,
    // which never overestimates: the same cost, found sooner.
    double Between(CellIndex start, CellIndex goal, bool guided = false);

private:
    int _size;
    std::vector<uint8_t> _sides;
    std::vector<double> _cost;
};

struct CellPair {
    CellIndex start;
    CellIndex goal;
    double optimum = 0.0;
};
// Start and goal pairs of distinct walkable cells, the goal reachable from the start, drawn with
// the seed, with their optimum.
std::vector<CellPair> ConnectedPairs(const Lattice::PathFinding::GridData &map, int count, uint32_t seed,
                                     bool guided = false);
// The length of the walk from the start point through the points.
double WalkLength(const Lattice::PathFinding::Vector3 &start, const std::vector<Lattice::PathFinding::Vector3> &walk);
// Whether every segment of the walk, from the start cell's centre, crosses only cells that exist,
// are neither blocked nor occupied and are entered through a side the previous cell opens, and
// whether it ends at the goal's centre. Exact arithmetic over the half-unit cell centres: an
// independent judge of the search's own float walk.
bool WalkIsValid(const Lattice::PathFinding::GridData &map, CellIndex start, CellIndex goal,
                 const std::vector<Lattice::PathFinding::Vector3> &walk);

} // namespace test
