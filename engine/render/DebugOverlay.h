#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

// Coloured line segments in world space that the renderer draws over everything else with the
// main camera at the end of the frame's Render step, then forgets. Lines added after Render show
// in the next frame. Debug drawing of shapes builds them from lines (see DebugOverlay::AddCircle).
class DebugOverlay {
public:
    static constexpr size_t kMaxLines = 65536;

    static void AddLine(const Vector3 &from, const Vector3 &to, const Color &color);
    // A circle in the xy plane, as segments.
    static void AddCircle(const Vector3 &center, float radius, const Color &color, int segments = 24);
    // An axis-aligned box in the xy plane, as four segments.
    static void AddBox(const Vector3 &center, float width, float height, const Color &color);
    static const std::vector<DebugLine> &lines();
    static void Clear();
};

} // namespace engine
