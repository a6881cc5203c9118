#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

template <> struct EnumNames<CanvasRenderMode> {
    static constexpr std::pair<const char *, int> values[] = {{"ScreenSpaceOverlay", 0}, {"ScreenSpaceCamera", 1}};
};

// The root of a UI tree (its object has a RectTransform). Each frame the canvas sizes its root
// rectangle to the screen divided by the scale factor (from a CanvasScaler on the same object)
// and places it: overlay canvases map one world unit to one screen pixel times the scale
// factor and draw after every camera; camera canvases sit planeDistance in front of worldCamera,
// scaled to fill its view, and draw right after that camera's world. Graphics below draw in
// hierarchy order (later children on top); canvases in ascending sortingOrder. A Canvas below
// another canvas is drawn as part of the outer one.
class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;

    float scaleFactor() const;
    // The camera this canvas is drawn by (null for overlay, or when the camera is gone).
    Camera *renderCamera() const;
    // Screen pixels (bottom-left origin) of a world point on this canvas, and back.
    Vector2 WorldToScreen(const Vector3 &world) const;
    Vector3 ScreenToWorld(const Vector2 &screen) const;
    // The root's rectangle transform (null when the object has a plain transform).
    RectTransform *rectTransform() const;
    bool isRootCanvas() const;

    // Sizes and places the root rectangle for this frame.
    void UpdateRoot();

    void OnEnable() override;
    void OnDisable() override;
    unsigned long long enableSequence() const { return _enableSequence; }

private:
    template <class T> friend class RenderList;
    size_t _renderListIndex = static_cast<size_t>(-1);
    unsigned long long _enableSequence = 0;
};

} // namespace engine
