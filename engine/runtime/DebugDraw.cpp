/*
 * Queues debug shapes while enabled and turns them into line segments for DebugOverlay in Render.
 * Render leaves the queues as they are, so shapes are drawn again on each call until Clear runs or
 * drawing is disabled.
 */
#include "engine/runtime/DebugDraw.h"

#include <cmath>

#include "engine/core/mathf.h"
#include "engine/render/DebugOverlay.h"
#include "engine/runtime/Engine.h"

namespace engine {

// Null when there is no current engine, so callers check the result.
DebugDraw *DebugDraw::Current() {
    Engine *engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<DebugDraw>() : nullptr;
}

void DebugDraw::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled)
        Clear();
}

void DebugDraw::DrawLine(const Vector3 &from, const Vector3 &to, const Color &color) {
    if (_enabled)
        _lines.push_back({from, to, color});
}

void DebugDraw::DrawCircle(const Vector3 &center, float radius, const Color &color, const Vector3 &normal) {
    if (_enabled)
        _circles.push_back({center, radius, normal, color});
}

void DebugDraw::DrawBox(const Vector3 &center, const Vector3 &size, const Color &color, const Quaternion &rotation) {
    if (_enabled)
        _boxes.push_back({center, size, rotation, color});
}

void DebugDraw::Render() {
    if (!_enabled)
        return;
    for (const Line &l : _lines)
        DebugOverlay::AddLine(l.from, l.to, l.color);
    constexpr int kSegments = 24;
    for (const Circle &c : _circles) {
        // Two axes spanning the circle's plane.
        Vector3 n = c.normal.Normalized();
        // A zero normal defines no plane, so a fixed one stands in.
        if (n.SqrMagnitude() == 0.0f)
            n = Vector3::Back();
        // The helper must not be parallel to n, or the cross product vanishes: for n = (1, 0, 0)
        // Right would give zero, so Up is used.
        Vector3 helper = std::fabs(n.x) < 0.9f ? Vector3::Right() : Vector3::Up();
        Vector3 u = Vector3::Cross(n, helper).Normalized() * c.radius;
        // u already has the radius as its length, so it is normalised first; otherwise v would
        // scale with the radius squared.
        Vector3 v = Vector3::Cross(n, u.Normalized()) * c.radius;
        Vector3 previous = c.center + u;
        for (int i = 1; i <= kSegments; ++i) {
            // Steps of 15 degrees: i = 6 lands on center + v, and i = 24 returns to the start and
            // closes the loop.
            float a = 2.0f * mathf::PI * static_cast<float>(i) / kSegments;
            Vector3 next = c.center + u * std::cos(a) + v * std::sin(a);
            DebugOverlay::AddLine(previous, next, c.color);
            previous = next;
        }
    }
    for (const Box &b : _boxes) {
        Vector3 h = b.size * 0.5f;
        Vector3 corners[8];
        for (int i = 0; i < 8; ++i) {
            // Bits 0, 1 and 2 of i pick the sign on x, y and z, so corner 5 is (+x, −y, +z).
            Vector3 local((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
            corners[i] = b.center + b.rotation * local;
        }
        // The twelve edges join corners that differ in one axis bit.
        for (int i = 0; i < 8; ++i)
            for (int bit = 1; bit < 8; bit <<= 1)
                if (!(i & bit))
                    DebugOverlay::AddLine(corners[i], corners[i | bit], b.color);
    }
}

void DebugDraw::Clear() {
    _lines.clear();
    _circles.clear();
    _boxes.clear();
}

}  // namespace engine
