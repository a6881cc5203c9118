#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

// Collects debug shapes in world space (the authoring tool's gizmos: lines, circles, boxes) for the
// renderer to draw over the frame (as DebugOverlay lines). Shapes are recorded only while the debug flag is on; the list
// is emptied at the start of every frame, so code draws again each frame it wants a shape shown.
class DebugDraw : public EngineSystem {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };
    // A circle in the plane through center that is perpendicular to normal.
    struct Circle {
        Vector3 center;
        float radius = 0.0f;
        Vector3 normal = Vector3::Back();
        Color color;
    };
    // A wire box: centre, full size along its own axes, and its rotation.
    struct Box {
        Vector3 center;
        Vector3 size;
        Quaternion rotation;
        Color color;
    };

    // The debug drawing of the running engine, or null.
    static DebugDraw *Current();

    bool enabled() const { return _enabled; }
    // Turning the flag off also drops what was recorded this frame.
    void SetEnabled(bool enabled);

    void DrawLine(const Vector3 &from, const Vector3 &to, const Color &color = Color::White());
    // The default normal faces the camera of the side view (circles in the x-y plane).
    void DrawCircle(const Vector3 &center, float radius, const Color &color = Color::White(),
                    const Vector3 &normal = Vector3::Back());
    void DrawBox(const Vector3 &center, const Vector3 &size, const Color &color = Color::White(),
                 const Quaternion &rotation = Quaternion::Identity());

    const std::vector<Line> &lines() const { return _lines; }
    const std::vector<Circle> &circles() const { return _circles; }
    const std::vector<Box> &boxes() const { return _boxes; }
    void Clear();

    // Frame hooks: a new frame starts with nothing drawn; just before the renderer draws, the
    // shapes become overlay lines (the renderer draws those last, with the main camera).
    void Input() override { Clear(); }
    void Render() override;

private:
    bool _enabled = false;
    std::vector<Line> _lines;
    std::vector<Circle> _circles;
    std::vector<Box> _boxes;
};

}  // namespace engine
