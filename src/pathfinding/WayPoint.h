#pragma once

#include <random>
#include <vector>

#include "pathfinding/WayPointData.h"

namespace Lattice::PathFinding {

class PointNet;

// One patrol point of a way-point net with its links to neighbour points.
class WayPoint {
public:
    // Keeps the record; random choices draw from the given engine (the world's one source).
    void Init(const WayPointData &record, std::mt19937 &random);
    // The net's points with the record's neighbour ids, in order; ids the net lacks are skipped.
    void InitNeighbors(const PointNet &net);
    const Vector3 &GetPosition() const { return data.position; }
    int GetID() const { return data.id; }
    // One of the record's neighbour ids, uniformly at random; only asked of points with neighbours.
    int GetRandomNeighborID();

    WayPointData data;
    std::vector<WayPoint *> neighbors;

private:
    std::mt19937 *_rand = nullptr;
};

} // namespace Lattice::PathFinding
