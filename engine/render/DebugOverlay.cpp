/*
 * Collects coloured segments in one process-wide list. Circles and boxes are reduced to AddLine
 * calls, so the size limit covers them too, and a shape can be cut off partway when the list
 * fills. Clear empties the list and also rearms the warning.
 */
#include "engine/render/DebugOverlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/mathf.h"

namespace engine {

namespace {

std::vector<DebugLine> &Lines() {
    static std::vector<DebugLine> lines;
    return lines;
}

bool g_reportedFull = false;

} // namespace

void DebugOverlay::AddLine(const Vector3 &from, const Vector3 &to, const Color &color) {
    std::vector<DebugLine> &lines = Lines();
    if (lines.size() >= kMaxLines) {
        // Without a renderer nobody clears the list; keep it bounded.
        if (!g_reportedFull)
            Log::Warning("Debug overlay is full; further lines are dropped until the next frame is drawn");
        // Keeps a flood of dropped lines down to one warning until Clear.
        g_reportedFull = true;
        return;
    }
    lines.push_back({from, to, color});
}

void DebugOverlay::AddCircle(const Vector3 &center, float radius, const Color &color, int segments) {
    // Fewer than 3 segments cannot enclose an area, so smaller, zero and negative counts become 3.
    segments = segments < 3 ? 3 : segments;
    for (int i = 0; i < segments; ++i) {
        float a0 = 2.0f * mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        // Each end angle is the next segment's start angle; the last one reaches a full turn and
        // closes the ring.
        float a1 = 2.0f * mathf::PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddLine(center + Vector3(std::cos(a0), std::sin(a0), 0) * radius,
                center + Vector3(std::cos(a1), std::sin(a1), 0) * radius, color);
    }
}

void DebugOverlay::AddBox(const Vector3 &center, float width, float height, const Color &color) {
    Vector3 h(width * 0.5f, height * 0.5f, 0);
    Vector3 a = center + Vector3(-h.x, -h.y), b = center + Vector3(h.x, -h.y), c = center + Vector3(h.x, h.y),
            d = center + Vector3(-h.x, h.y);
    AddLine(a, b, color);
    AddLine(b, c, color);
    AddLine(c, d, color);
    AddLine(d, a, color);
}

const std::vector<DebugLine> &DebugOverlay::lines() {
    return Lines();
}

void DebugOverlay::Clear() {
    Lines().clear();
    g_reportedFull = false;
}

} // namespace engine
