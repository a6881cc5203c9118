/*
 * Builds a net of way points and the walks between them, then serves lookups. Init works in
 * passes: create and index the points, resolve their neighbours, then search one path per link.
 * The lists and the path table own the objects, while the point index and _pathList hold raw
 * pointers into them.
 */
#include "pathfinding/PointNet.h"

#include <limits>

#include "pathfinding/World.h"

namespace Lattice::PathFinding {

uint64_t PointNet::PairKey(int first, int second) {
    // The first id fills the high 32 bits and the second the low ones, so (1, 2) gives 0x100000002
    // and (2, 1) gives 0x200000001. Casting through uint32_t keeps a negative second id from
    // spreading its sign into the high half.
    return (static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) | static_cast<uint32_t>(second);
}

bool PointNet::Init(const PointNetData &data, World &world, std::string *reason) {
    Clear();
    _wayPointList.clear();
    _pathDic.clear();
    _pathList.clear();
    id = data.id;
    for (const WayPointData &record : data.pointList) {
        auto point = std::make_unique<WayPoint>();
        point->Init(record, world.RandomEngine());
        if (!_wayPointDic.emplace(record.id, point.get()).second) {
            if (reason)
                *reason = "point id " + std::to_string(record.id) + " appears twice";
            // Clear empties only the index, so the index lets go of its raw pointers first and the
            // list then frees the points.
            Clear();
            _wayPointList.clear();
            return false;
        }
        _wayPointList.push_back(std::move(point));
    }
    // A separate pass, because a point may name a neighbour that comes later in the file.
    for (const auto &point : _wayPointList)
        point->InitNeighbors(*this);
    // Each link in its own direction: a pair linked both ways gets two searched paths.
    for (const auto &point : _wayPointList)
        for (WayPoint *neighbour : point->neighbors) {
            auto path = std::make_unique<PointNetPath>();
            path->RequestPath(world, point.get(), neighbour);
            AddPath(point.get(), neighbour, std::move(path));
        }
    return true;
}

WayPoint *PointNet::GetWayPoint(int pointId) const {
    auto it = _wayPointDic.find(pointId);
    return it == _wayPointDic.end() ? nullptr : it->second;
}

WayPoint *PointNet::GetNearestNeighborPoint(const Vector3 &position) const {
    WayPoint *nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto &point : _wayPointList) {
        float distance = Vector3::Square(point->GetPosition(), position);
        if (distance < best) {
            best = distance;
            nearest = point.get();
        }
    }
    return nearest;
}

WayPoint *PointNet::GetRandomNeighborPoint(WayPoint *point) const {
    if (!point || point->data.neighbors.empty())
        return nullptr;
    return GetWayPoint(point->GetRandomNeighborID());
}

void PointNet::AddPath(const WayPoint *point1, const WayPoint *point2, std::unique_ptr<PointNetPath> path) {
    if (!point1 || !point2 || !path)
        return;
    // For a pair already filed the earlier path stays and the new one is freed on return. The raw
    // pointer put in _pathList survives rehashing, since the table moves only the unique_ptr.
    auto [it, added] = _pathDic.try_emplace(PairKey(point1->GetID(), point2->GetID()), std::move(path));
    if (added)
        _pathList.push_back(it->second.get());
}

const std::vector<Vector3> *PointNet::GetPath(const WayPoint *point1, const WayPoint *point2) const {
    if (!point1 || !point2)
        return nullptr;
    auto it = _pathDic.find(PairKey(point1->GetID(), point2->GetID()));
    // A link whose search failed yields a pointer to an empty vector; null means the pair was
    // never filed.
    return it == _pathDic.end() ? nullptr : &it->second->path;
}

void PointNet::Clear() {
    _wayPointDic.clear();
}

} // namespace Lattice::PathFinding
