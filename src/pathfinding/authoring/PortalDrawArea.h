#pragma once

#include "engine/core/Component.h"

namespace Lattice::PathFinding {

// Authoring component on a portal marker: the marker's footprint for drawing.
class PortalDrawArea : public engine::Component {
public:
    // The authoring tool's drawing: snaps the marker onto "Terrain" (a ray from 10 above, 300 long;
    // 0.2 above the hit) and draws a white box of (width, 2, length) at it.
    void OnDrawGizmos();

    float length = 2.0f;
    float width = 2.0f;
};

} // namespace Lattice::PathFinding
