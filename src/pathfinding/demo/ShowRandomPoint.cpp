/*
 * Asks the debug drawer each frame for a red circle of radius 0.3 above the object, and does
 * nothing without an enabled drawer.
 */
#include "pathfinding/demo/ShowRandomPoint.h"

#include "engine/core/Transform.h"
#include "engine/runtime/DebugDraw.h"

namespace Lattice::PathFinding {

void ShowRandomPoint::Update() {
    engine::DebugDraw *draw = engine::DebugDraw::Current();
    if (draw && draw->enabled())
        draw->DrawCircle(transform()->position() + engine::Vector3(0, 1, 0), 0.3f, engine::Color::Red(),
                         engine::Vector3(0, 1, 0));
}

} // namespace Lattice::PathFinding
