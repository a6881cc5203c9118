/*
 * Picks markers at random and remembers the ground point found under each, so a marker needs rays
 * only until one hits. _pointList is keyed by the marker's index in randomList; reordering that
 * list after points are kept would pair them with the wrong markers. SetPoint writes to the same
 * map, so a point set there is also what GetRandomPoint returns for that index.
 */
#include "pathfinding/demo/RandomPath.h"

#include <limits>
#include <random>

#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/runtime/Engine.h"
#include "pathfinding/LayerManager.h"
#include "pathfinding/World.h"
#include "pathfinding/engineVectors.h"

namespace Lattice::PathFinding {

namespace {

const Vector3 kNowhere(-1000.0f, -1000.0f, -1000.0f);
constexpr float kRayLength = 300.0f;

} // namespace

void RandomPath::Awake() {
    if (randomList.empty())
        for (engine::Transform *child : transform()->children())
            randomList.emplace_back(child);
    IsOK = true;
}

Vector3 RandomPath::GetRandomPoint() {
    if (randomList.empty())
        return kNowhere;
    // Both bounds are included, hence size - 1; the empty list has to be turned away first, as 0
    // to -1 is no valid range.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(randomList.size()) - 1);
    const int r = pick(World::GetInstance().RandomEngine());
    if (auto kept = _pointList.find(r); kept != _pointList.end())
        return kept->second;
    const engine::Transform *marker = randomList[static_cast<std::size_t>(r)].Get();
    engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    if (!marker || !physics)
        return kNowhere;
    const uint32_t terrain = engine::Engine::Current().layers().GetMask({LayerManager::terrian});
    std::optional<engine::RaycastHit> hit =
        physics->Raycast(marker->position(), engine::Vector3(0, -1, 0), kRayLength, terrain);
    if (!hit)
        return kNowhere;
    const Vector3 point = FromEngine(hit->point);
    _pointList[r] = point;
    return point;
}

Vector3 RandomPath::GetPoint(int r) const {
    auto kept = _pointList.find(r);
    return kept == _pointList.end() ? kNowhere : kept->second;
}

void RandomPath::SetPoint(int r, const Vector3 &point) {
    _pointList[r] = point;
}

Vector3 RandomPath::GetNearestPoint(const Vector3 &position) const {
    Vector3 nearest;
    float best = std::numeric_limits<float>::max();
    // Only markers whose point is already kept are compared; no ray is cast here.
    for (const auto &[r, point] : _pointList) {
        const float distance = Vector3::Square(point, position);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

} // namespace Lattice::PathFinding
