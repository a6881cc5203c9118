#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Lattice::PathFinding {

// Authoring component on a way point: its id (its child index) and the points it links to.
class PointDrawArea : public engine::Component {
public:
    // The authoring tool's drawing: snaps the point onto "Terrain" (a ray from 10 above, 300 long;
    // 0.2 above the hit), drops destroyed neighbours, makes every link mutual and draws the links.
    void OnDrawGizmos();

    int16_t id = 0;
    std::vector<engine::Handle<PointDrawArea>> neighbors;
};

} // namespace Lattice::PathFinding
