#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "pathfinding/Vector3.h"

namespace engine {
class Transform;
}

namespace Lattice::PathFinding {

// Demo scene component: hands out random ground points under its markers (its child transforms
// unless a list is given). A marker's point is found by a ray straight down onto "Terrain" and
// kept; a marker above empty ground gives (-1000, -1000, -1000) and is tried again next time.
// The choice draws from the path finder's one random source.
class RandomPath : public engine::Component {
public:
    void Awake() override;

    Vector3 GetRandomPoint();
    // The point kept for marker r, else (-1000, -1000, -1000).
    Vector3 GetPoint(int r) const;
    void SetPoint(int r, const Vector3 &point);
    // The kept point nearest the position (squared 3-D distance, the first of equals), else zero.
    Vector3 GetNearestPoint(const Vector3 &position) const;

    std::vector<engine::Handle<engine::Transform>> randomList;
    // Set when the component is created; not read.
    bool IsOK = false;

private:
    std::map<int, Vector3> _pointList;
};

} // namespace Lattice::PathFinding
