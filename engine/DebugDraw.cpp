/*
 * Collects lines, circles and boxes in three lists while enabled, and ignores draw calls
 * otherwise. The lists keep growing until Clear empties them.
 */
#include "engine/DebugDraw.h"

#include "engine/Engine.h"

namespace engine {

// Gives null when there is no current engine, so callers must check the result.
DebugDraw *DebugDraw::Current() {
    Engine *engine = Engine::CurrentOrNull();
    return engine ? engine->GetSystem<DebugDraw>() : nullptr;
}

void DebugDraw::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Shapes collected earlier would otherwise remain in the lists after drawing is switched off.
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

void DebugDraw::Clear() {
    _lines.clear();
    _circles.clear();
    _boxes.clear();
}

}  // namespace engine
